// Filling the sections from a data directory's files.
#include "schedule/data_directory.h"

#include <string_view>
#include <vector>

#include "engine/base/current_directory.h"
#include "engine/base/paths.h"
#include "engine/base/sjis_text.h"
#include "family/day_section.h"
#include "family/settings.h"
#include "holidays/holiday_table.h"
#include "schedule/file_names.h"
#include "schedule/range_settings.h"

namespace mirt {
namespace {

constexpr bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

// A path is absolute when it starts at a root ("/", "\\") or names a drive ("C:").
bool IsRelative(std::string_view dir) {
  if (dir.empty()) return true;
  if (dir[0] == '/' || dir[0] == '\\') return false;
  return !(dir.size() >= 2 && dir[1] == ':');
}

// The path with "." and empty steps dropped and each ".." taking away the step before it
// (never the root), written with the platform's separator; "." when nothing is left.
std::string Normalized(std::string_view path) {
  std::size_t i = 0;
  const bool drive = path.size() >= 2 && path[1] == ':';
  if (drive) i = 2;
  std::size_t rootSeparators = 0;
  if (i < path.size() && IsSeparator(path[i])) {
    rootSeparators = 1;
    ++i;
#ifdef _WIN32
    // A network path keeps its two leading separators.
    if (!drive && i < path.size() && IsSeparator(path[i])) {
      rootSeparators = 2;
      ++i;
    }
#endif
  }
  const bool rooted = drive || rootSeparators > 0;
  std::vector<std::string_view> steps;
  while (i < path.size()) {
    std::size_t end = i;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string_view step = path.substr(i, end - i);
    i = end + 1;
    if (step.empty() || step == ".") continue;
    if (step == ".." && !steps.empty() && steps.back() != "..") {
      steps.pop_back();
    } else if (step != ".." || !rooted) {
      steps.push_back(step);
    }
  }
  std::string out(path.substr(0, drive ? 2 : 0));
  out.append(rootSeparators, kPathSeparator);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (k > 0) out += kPathSeparator;
    out += steps[k];
  }
  return out.empty() ? std::string(".") : out;
}

// dir taken against the current directory when relative, then normalized.
std::string Absolute(const std::string& dir) {
  if (!IsRelative(dir)) return Normalized(dir);
  const std::string current = CurrentDirectory();
  return Normalized(current.empty() ? dir : JoinPath(current, dir));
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
  std::string base = Absolute(dir);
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
