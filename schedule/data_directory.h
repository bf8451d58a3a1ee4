// The sections of a calendar whose program directory is a given data directory, filled as
// the first calendar fills them: for tools and tests that read a data directory's files.
#ifndef MIRT_SCHEDULE_DATA_DIRECTORY_H
#define MIRT_SCHEDULE_DATA_DIRECTORY_H

#include <memory>
#include <string>

#include "engine/base/profile.h"
#include "family/sections_layout.h"

namespace mirt {

class DataDirectory {
 public:
  DataDirectory();

  // Settings from dir's Mirt.ini and Quib.ini, directory settings that are relative taken
  // against dir, the list range of Quib.ini in the Ovl section, today from the clock and
  // the holiday table of dir's Holiday.Dat, or of fallbackHolidayFile when dir has none.
  // False with a problem when dir's path does not fit the sections.
  bool Load(const ProfileStore& profile, const std::string& dir,
            const std::string& fallbackHolidayFile, std::string& problem);

  SharedViews views;

 private:
  std::unique_ptr<LocalSections> sections_;
};

}  // namespace mirt

#endif
