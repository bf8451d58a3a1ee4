// The holiday table mirtcal classifies days with.
#ifndef MIRTCAL_HOLIDAY_SOURCE_H
#define MIRTCAL_HOLIDAY_SOURCE_H

#include <memory>
#include <string>

#include "family/sections_layout.h"
#include "schedule/data_directory.h"

namespace mirtcal {

// Holiday.Dat beside the program when it exists, else the one of the source tree's data.
std::string DefaultHolidayFile(const std::string& programDir);

// Why a path argument (UTF-8, as typed) cannot be used: its name holds characters the
// system's code page cannot write and it has no short form, in the calendar's words.
std::string UnusablePathProblem(const std::string& argument);

// Loads givenPath (UTF-8, which must load) or, when it is empty, the default file (an empty
// table when there is none). Returns null and sets problem for a given file that fails.
std::unique_ptr<mirt::DatSection> LoadHolidayTable(const std::string& givenPath,
                                                   const std::string& programDir,
                                                   std::string& problem);

// Fills `data` from the --dir directory (UTF-8, "." when none is given), with the default holiday
// file as the fallback. False with a problem when the directory cannot serve.
bool LoadDataDirectory(const std::string& dirOption, const std::string& programDir,
                       mirt::DataDirectory& data, std::string& problem);

// The folders a command reads (the schedule folder, the birthday folder) must exist: a
// command that cannot read what it was asked for does not answer as if it had. False with
// a problem naming the first that does not.
bool CheckDataFolders(const mirt::DataDirectory& data, bool schedules, bool birthdays,
                      std::string& problem);

}  // namespace mirtcal

#endif
