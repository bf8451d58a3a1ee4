// Opening the sections of a running calendar, or filling them from Mirt.ini.
#include "editors/common/editor_sections.h"

#include "app/command_line.h"
#include "app/path_refusal.h"
#include "app/settings.h"
#include "engine/base/local_clock.h"
#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "holidays/holidays.h"

namespace mirt::editors {

EditorSections::~EditorSections() { CloseShared(); }

bool EditorSections::OpenShared() {
  for (int i = 0; i < kSectionCount; ++i) {
    handles_[i] = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, kSectionNames[i]);
    if (handles_[i] == nullptr) return false;
    mapped_[i] = MapViewOfFile(handles_[i], FILE_MAP_ALL_ACCESS, 0, 0, 0);
    if (mapped_[i] == nullptr) return false;
  }
  views_.day = static_cast<DaySection*>(mapped_[SECTION_DAY]);
  views_.dat = static_cast<DatSection*>(mapped_[SECTION_DAT]);
  views_.path = static_cast<PathSection*>(mapped_[SECTION_PATH]);
  views_.color = static_cast<ColorSection*>(mapped_[SECTION_COLOR]);
  views_.font = static_cast<FontSection*>(mapped_[SECTION_FONT]);
  views_.dateTp = static_cast<DateTpSection*>(mapped_[SECTION_DATETP]);
  views_.style = static_cast<StyleSection*>(mapped_[SECTION_STYLE]);
  views_.env = static_cast<EnvSection*>(mapped_[SECTION_ENV]);
  views_.mirt = static_cast<MirtSection*>(mapped_[SECTION_MIRT]);
  views_.ovl = static_cast<OvlSection*>(mapped_[SECTION_OVL]);
  views_.menu = static_cast<MenuSection*>(mapped_[SECTION_MENU]);
  return true;
}

void EditorSections::CloseShared() {
  for (int i = 0; i < kSectionCount; ++i) {
    if (mapped_[i] != nullptr) UnmapViewOfFile(mapped_[i]);
    if (handles_[i] != nullptr) CloseHandle(handles_[i]);
    mapped_[i] = nullptr;
    handles_[i] = nullptr;
  }
}

bool EditorSections::Open(std::string& problem) {
  shared_ = OpenShared();
  if (shared_) return true;
  CloseShared();
  local_ = std::make_unique<LocalSections>();
  views_ = local_->Views();
  char module[MAX_PATH + 1] = "";
  const DWORD length = GetModuleFileNameA(nullptr, module, MAX_PATH);
  SettingsMetrics metrics;
  metrics.captionHeight = GetSystemMetrics(SM_CYCAPTION);
  metrics.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  std::vector<std::string> refused;
  if (length == 0 || length >= MAX_PATH ||
      !FillSettingsSections(SystemProfileStore(), module, metrics, views_, &refused)) {
    problem = BuildPathRefusalText(true, {});
    return false;
  }
  SetTodayFromClock(*views_.day);
  LoadHolidays(views_.path->holidayFile, *views_.dat);
  views_.mirt->localeFlag = 0;
  return true;
}

DateRecord EditorSections::StartDate() const {
  const DaySection& day = *views_.day;
  DateRecord date = day.selected;
  if (!shared_ || CheckDate(date.year, date.month, date.day) != DATE_VALID) {
    date = DateRecord{day.today.day, day.today.month, day.today.year, 0, 0, 0};
  }
  DateRecord today{day.today.day, day.today.month, day.today.year, 0, 0, 0};
  if (CheckDate(today.year, today.month, today.day) != DATE_VALID) {
    const LocalDate now = LocalDateNow();
    today = DateRecord{now.day, now.month, now.year, 0, 0, 0};
    if (CheckDate(date.year, date.month, date.day) != DATE_VALID) date = today;
  }
  date.weekday = WeekdayOf(date.year, date.month, date.day);
  date.daysFromToday = DaysBetween(&date, &today);
  date.spare = 0;
  return date;
}

}  // namespace mirt::editors
