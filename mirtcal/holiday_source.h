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

// Loads givenPath (which must load) or, when it is empty, the default file (an empty
// table when there is none). Returns null and sets problem for a given file that fails.
std::unique_ptr<mirt::DatSection> LoadHolidayTable(const std::string& givenPath,
                                                   const std::string& programDir,
                                                   std::string& problem);

// Fills `data` from the --dir directory ("." when none is given), with the default holiday
// file as the fallback. False with a problem when the directory cannot serve.
bool LoadDataDirectory(const std::string& dirOption, const std::string& programDir,
                       mirt::DataDirectory& data, std::string& problem);

}  // namespace mirtcal

#endif
