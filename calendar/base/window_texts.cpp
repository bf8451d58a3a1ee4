// Month caption, weekday labels, status text and titles from the engine's date formats.
#include "calendar/base/window_texts.h"

#include <commctrl.h>

#include <cstring>

#include "calendar/base/app_globals.h"
#include "calendar/base/status_note.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/win32/placement.h"
#include "family/win32/wide_text.h"
#include "holidays/holiday_law.h"

namespace mirt {

namespace {

// The two-dimensional code table as a flat pointer to its first element. FormatDate takes it with
// a number that differs by text: 2 for the status, 3 for the title, 4 for the minimized title.
const std::int32_t* CalendarFormats() {
  return &Globals().views.dateTp->calendarFormats.codes[0][0];
}
int LocaleFlag() { return Globals().views.mirt->localeFlag; }

}  // namespace

// One set for the whole process, made at the first call; its buffers are empty strings until the
// Build functions fill them.
WindowTexts& Texts() {
  static WindowTexts texts;
  return texts;
}

void BuildWeekdayLabels() {
  const int weekCode = Globals().views.dateTp->calendarFormats.codes[1][FMT_WEEK];
  for (int w = 0; w < 7; ++w) {
    BuildWeekdayName(w, Texts().weekdayLabels[w], sizeof Texts().weekdayLabels[w], LocaleFlag(),
                     weekCode);
  }
}

bool BuildMonthCaptionText() {
  WindowTexts& t = Texts();
  // The builder writes into the same buffer, so the old caption is copied out first for the
  // comparison at the end.
  char old[sizeof t.caption];
  std::memcpy(old, t.caption, sizeof old);
  DateRecord date;
  GetSelectedDate(&date);
  const auto& row = Globals().views.dateTp->calendarFormats.codes[0];
  t.captionLength = BuildMonthCaption(&date, t.caption, sizeof t.caption, LocaleFlag(),
                                      row[FMT_YEAR1], row[FMT_YEAR2], row[FMT_MON], row[FMT_DATE]);
  return std::strcmp(old, t.caption) != 0;
}

void BuildStatusText() {
  WindowTexts& t = Texts();
  DateRecord date;
  GetSelectedDate(&date);
  FormatDate(&date, t.status, sizeof t.status, LocaleFlag(), CalendarFormats(), 2);
  // Read afresh, so the holiday check works on the selected date whatever the formatting left in
  // the record.
  GetSelectedDate(&date);
  char name[24] = {};
  if (ClassifyHoliday(*Globals().views.dat, &date, name, date.weekday) != 0) {
    // A name that fills all 24 bytes would have no end for AppendCut to find.
    name[sizeof name - 1] = '\0';
    AppendCut(t.status, sizeof t.status, " ");
    AppendCut(t.status, sizeof t.status, name);
  }
}

void BuildTitles() {
  WindowTexts& t = Texts();
  DateRecord date;
  GetSelectedDate(&date);
  char text[64] = {};
  FormatDate(&date, text, sizeof text, LocaleFlag(), CalendarFormats(), 3);
  CopyCut(t.title, sizeof t.title, "Mirt");
  // With no date text the title stays plain "Mirt", without a dangling dash.
  if (text[0] != '\0') {
    AppendCut(t.title, sizeof t.title, " - ");
    AppendCut(t.title, sizeof t.title, text);
  }
  FormatDate(&date, t.minimizedTitle, sizeof t.minimizedTitle, LocaleFlag(), CalendarFormats(), 4);
}

void ApplyWindowTitle(HWND window) {
  // The placement tells whether the window is minimized now, which decides between the two titles;
  // both must have been built before.
  WINDOWPLACEMENT placement = ReadPlacement(window);
  const char* title = placement.showCmd == SW_SHOWMINIMIZED ? Texts().minimizedTitle : Texts().title;
  SetWindowTextW(window, WideFromSjis(title).c_str());
}

void SetStatusBarText() {
  HWND statusBar = Globals().statusBar;
  if (statusBar == nullptr) return;
  const std::wstring text = StatusBarText(Texts().status);
  SendMessageW(statusBar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void UpdateStatusAndTitle(HWND window) {
  BuildStatusText();
  SetStatusBarText();
  WindowTexts& texts = Texts();
  // BuildTitles overwrites both buffers, so copies are kept to compare with. Both titles count,
  // though the window shows one at a time.
  char title[sizeof texts.title];
  char minimizedTitle[sizeof texts.minimizedTitle];
  std::memcpy(title, texts.title, sizeof title);
  std::memcpy(minimizedTitle, texts.minimizedTitle, sizeof minimizedTitle);
  BuildTitles();
  if (std::strncmp(title, texts.title, sizeof title) != 0 ||
      std::strncmp(minimizedTitle, texts.minimizedTitle, sizeof minimizedTitle) != 0) {
    ApplyWindowTitle(window);
  }
}

bool RenewDateTexts(HWND window, bool statusAndTitle) {
  const bool captionChanged = BuildMonthCaptionText();
  if (statusAndTitle) UpdateStatusAndTitle(window);
  return captionChanged;
}

}  // namespace mirt
