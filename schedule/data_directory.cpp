// Filling the sections from a data directory's files.
#include "schedule/data_directory.h"

#include <filesystem>

#include "engine/base/paths.h"
#include "engine/base/sjis_text.h"
#include "family/day_section.h"
#include "family/settings.h"
#include "holidays/holiday_table.h"
#include "schedule/file_names.h"
#include "schedule/range_settings.h"

namespace mirt {
namespace {

bool IsRelative(const std::string& dir) {
  if (dir.empty()) return true;
  if (dir[0] == '/' || dir[0] == '\\') return false;
  return !(dir.size() >= 2 && dir[1] == ':') && std::filesystem::path(dir).is_relative();
}

// A relative directory setting taken against the data directory; one that would not fit
// its slot stays as it was.
void Resolve(char (&slot)[kPathSlot], const std::string& dir) {
  const std::string value(SlotText(slot));
  if (!IsRelative(value)) return;
  const std::string resolved = value.empty() || value == "." ? dir : JoinPath(dir, value);
  if (resolved.size() < kPathSlot) CopyCut(slot, kPathSlot, resolved);
}

}  // namespace

DataDirectory::DataDirectory() : sections_(std::make_unique<LocalSections>()) {
  views = sections_->Views();
}

bool DataDirectory::Load(const ProfileStore& profile, const std::string& dir,
                         const std::string& fallbackHolidayFile, std::string& problem) {
  *sections_ = LocalSections{};
  std::error_code ignored;
  std::string base = std::filesystem::absolute(dir, ignored).lexically_normal().string();
  if (base.empty()) base = dir;
  while (base.size() > 1 && (base.back() == '/' || base.back() == '\\')) base.pop_back();
  const std::string programFile = JoinPath(base, "Mirt.exe");
  if (!FillSettingsSections(profile, programFile.c_str(), SettingsMetrics{}, views, nullptr)) {
    problem = "the directory '" + dir + "' is too long a path";
    return false;
  }
  Resolve(views.path->scheduleDir, base);
  Resolve(views.path->birthdayDir, base);
  Resolve(views.path->diaryDir, base);
  FillOvlSection(ReadRangeSettings(profile, *views.path), *views.ovl);
  SetTodayFromClock(*views.day);
  const std::string holidays(SlotText(views.path->holidayFile));
  LoadHolidays(FileExists(holidays) ? holidays.c_str() : fallbackHolidayFile.c_str(), *views.dat);
  return true;
}

}  // namespace mirt
