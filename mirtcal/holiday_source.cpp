// Finds and loads Holiday.Dat for mirtcal: an explicit file, the program's own, or the
// shipped table of the data folder.
#include "mirtcal/holiday_source.h"

#include "engine/base/paths.h"
#include "engine/base/profile.h"
#include "family/folder_texts.h"
#include "family/slot_text.h"
#include "holidays/holiday_table.h"
#include "mirtcal/platform.h"

namespace mirtcal {

// Turns the path arguments of the commands into loaded holiday tables and data directories, with
// problems worded for the user. Arguments arrive as UTF-8 and pass through NativePath before files
// are opened, while messages go back to UTF-8. Both loaders take their default table from
// DefaultHolidayFile, whose result may be empty or name a file that does not exist.
// CheckDataFolders needs a directory that LoadDataDirectory has already filled.
std::string DefaultHolidayFile(const std::string& programDir) {
  const std::string beside =
      programDir.empty() ? std::string() : mirt::JoinPath(programDir, "Holiday.Dat");
  if (!beside.empty() && mirt::FileExists(beside)) return beside;
  // The size of an empty literal is 1, its terminator alone.
  if (sizeof(MIRT_DATA_DIR) == 1) return beside;  // a release: the table beside it, or none
  return mirt::JoinPath(MIRT_DATA_DIR, "Holiday.Dat");
}

std::string UnusablePathProblem(const std::string& argument) {
  return "'" + argument + "' cannot be used: " + mirt::UnwritableFolderReason(1);
}

std::unique_ptr<mirt::DatSection> LoadHolidayTable(const std::string& givenPath,
                                                   const std::string& programDir,
                                                   std::string& problem) {
  auto dat = std::make_unique<mirt::DatSection>();
  if (givenPath.empty()) {
    // The result is ignored on purpose: without a default file the caller still gets a table, not
    // null.
    mirt::LoadHolidays(DefaultHolidayFile(programDir).c_str(), *dat);
    return dat;
  }
  std::string native;
  if (!NativePath(givenPath, false, native)) {
    problem = "holiday file " + UnusablePathProblem(givenPath);
    return nullptr;
  }
  if (mirt::LoadHolidays(native.c_str(), *dat) == 0) {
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
  // Stays "." when no directory was given, since the test below then skips NativePath.
  std::string native = ".";
  if (!dirOption.empty() && !NativePath(dirOption, false, native)) {
    problem = "the directory " + UnusablePathProblem(dirOption);
    return false;
  }
  if (data.Load(mirt::SystemProfileStore(), native, DefaultHolidayFile(programDir), problem))
    return true;
  // Load reports in the system's code page; the problems set above are UTF-8 already and must not
  // be converted again.
  problem = Utf8FromNativePath(problem);
  return false;
}

bool CheckDataFolders(const mirt::DataDirectory& data, bool schedules, bool birthdays,
                      std::string& problem) {
  // The names are views into `data`, so this table must not outlive the call. The schedule folder
  // stands first and is reported first when both are missing.
  const struct {
    bool asked;
    std::string_view folder;
    const char* what;
  } folders[] = {{schedules, mirt::SlotText(data.views.path->scheduleDir), "schedule"},
                 {birthdays, mirt::SlotText(data.views.path->birthdayDir), "birthday"}};
  for (const auto& f : folders) {
    const std::string path = Utf8FromNativePath(std::string(f.folder));
    // A folder the command did not ask for is passed over, even if it is missing.
    if (!f.asked || IsDirectory(path)) continue;
    problem = std::string("the ") + f.what + " folder '" + path + "' cannot be read";
    return false;
  }
  return true;
}

}  // namespace mirtcal
