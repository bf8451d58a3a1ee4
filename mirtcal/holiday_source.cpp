// Finds and loads Holiday.Dat for mirtcal: an explicit file, the program's own, or the
// shipped table of the data folder.
#include "mirtcal/holiday_source.h"

#include "engine/base/paths.h"
#include "engine/base/profile.h"
#include "holidays/holiday_table.h"
#include "mirtcal/platform.h"

namespace mirtcal {

std::string DefaultHolidayFile(const std::string& programDir) {
  const std::string beside =
      programDir.empty() ? std::string() : mirt::JoinPath(programDir, "Holiday.Dat");
  if (!beside.empty() && mirt::FileExists(beside)) return beside;
  if (sizeof(MIRT_DATA_DIR) == 1) return beside;  // a release: the table beside it, or none
  return mirt::JoinPath(MIRT_DATA_DIR, "Holiday.Dat");
}

std::unique_ptr<mirt::DatSection> LoadHolidayTable(const std::string& givenPath,
                                                   const std::string& programDir,
                                                   std::string& problem) {
  auto dat = std::make_unique<mirt::DatSection>();
  if (givenPath.empty()) {
    mirt::LoadHolidays(DefaultHolidayFile(programDir).c_str(), *dat);
    return dat;
  }
  if (mirt::LoadHolidays(givenPath.c_str(), *dat) == 0) {
    problem = "holiday file '" + givenPath + "' cannot be read";
    return nullptr;
  }
  return dat;
}

bool LoadDataDirectory(const std::string& dirOption, const std::string& programDir,
                       mirt::DataDirectory& data, std::string& problem) {
  // A mistyped folder is said, not read as an empty one: a reminder script would never fire.
  if (!dirOption.empty() && !IsDirectory(dirOption)) {
    problem = "the directory '" + dirOption + "' does not exist";
    return false;
  }
  return data.Load(mirt::SystemProfileStore(), dirOption.empty() ? "." : dirOption,
                   DefaultHolidayFile(programDir), problem);
}

}  // namespace mirtcal
