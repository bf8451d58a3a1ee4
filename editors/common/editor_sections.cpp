// Opening the sections of a running calendar, or filling them from Mirt.ini.
#include "editors/common/editor_sections.h"

#include "engine/base/local_clock.h"
#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/path_refusal.h"
#include "family/settings.h"
#include "family/win32/ansi_path.h"
#include "family/win32/family_text.h"
#include "family/win32/folder_refusal.h"
#include "family/win32/shared_sections.h"
#include "holidays/holiday_table.h"

namespace mirt::editors {

// Gives an editor one set of section views, taken from a running calendar or filled locally from
// the settings, and works out from them the date to open on. Open has to succeed before StartDate
// or LocaleFlag is used, since both read through the views it sets. The shared_ flag remembers the
// source: it decides whether the destructor releases the set and whether the published selected
// date counts.
EditorSections::~EditorSections() {
  if (shared_) ReleaseSharedSections(set_);
}

bool EditorSections::Open(std::string& problem) {
  shared_ = OpenSiblingSections(set_);
  if (shared_) {
    views_ = set_.views;
    return true;
  }
  local_ = std::make_unique<LocalSections>();
  views_ = local_->Views();
  // The program's own folder, written as the code page can (its short form if need be); a
  // folder it cannot write at all is told here, and nothing is read or written.
  const AnsiPath module = ModulePathInAnsi();
  if (!module.usable) {
    ShowUnwritableFolder(nullptr, OwnLocaleFlag(), FolderOf(module.wide), true);
    // The empty text tells RunEditor that the user has had the message, so it shows no second box.
    problem.clear();
    return false;
  }
  SettingsMetrics metrics;
  metrics.captionHeight = GetSystemMetrics(SM_CYCAPTION);
  metrics.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  std::vector<std::string> refused;
  // The length is tested first, so a path too long for MAX_PATH never reaches the fill: with a
  // limit of 260, 259 bytes is the longest accepted.
  if (module.ansi.size() >= MAX_PATH ||
      !FillSettingsSections(SystemProfileStore(), module.ansi.c_str(), metrics, views_, &refused)) {
    problem = BuildPathRefusalText(true, {}, OwnLocaleFlag());
    return false;
  }
  SetTodayFromClock(*views_.day);
  LoadHolidays(views_.path->holidayFile, *views_.dat);
  views_.mirt->localeFlag = OwnLocaleFlag();  // no calendar runs: the program's own face
  return true;
}

DateRecord EditorSections::StartDate() const {
  const DaySection& day = *views_.day;
  DateRecord date = day.selected;
  // Local sections carry no choice of the user's, so only a running calendar's selected date is
  // considered.
  if (!shared_ || CheckDate(date.year, date.month, date.day) != DATE_VALID) {
    date = DateRecord{day.today.day, day.today.month, day.today.year, 0, 0, 0};
  }
  DateRecord today{day.today.day, day.today.month, day.today.year, 0, 0, 0};
  if (CheckDate(today.year, today.month, today.day) != DATE_VALID) {
    const LocalDate now = LocalDateNow();
    today = DateRecord{now.day, now.month, now.year, 0, 0, 0};
    // A valid published date survives an unusable today, which then affects only the day count; a
    // date copied from that today gives way to the clock's.
    if (CheckDate(date.year, date.month, date.day) != DATE_VALID) date = today;
  }
  date.weekday = WeekdayOf(date.year, date.month, date.day);
  date.daysFromToday = DaysBetween(&date, &today);
  date.spare = 0;
  return date;
}

DateRecord EditorSections::StartDate(const EditorStart& start) const {
  DateRecord date = StartDate();
  if (!start.hasDate || CheckDate(start.year, start.month, start.day) != DATE_VALID) return date;
  DateRecord wanted{start.day, start.month, start.year, WeekdayOf(start.year, start.month, start.day),
                    0, 0};
  const DaySection& day = *views_.day;
  DateRecord today{day.today.day, day.today.month, day.today.year, 0, 0, 0};
  if (CheckDate(today.year, today.month, today.day) != DATE_VALID) {
    const LocalDate now = LocalDateNow();
    today = DateRecord{now.day, now.month, now.year, 0, 0, 0};
  }
  // Counted from the same today as StartDate() uses, clock fallback included, so both overloads
  // agree.
  wanted.daysFromToday = DaysBetween(&wanted, &today);
  return wanted;
}

}  // namespace mirt::editors
