// Sibling programs: an editor showing the selected date is brought forward or started, the
// list window follows the published date, other calendars are started.
#include "calendar/base/siblings.h"

#include <cstring>
#include <string>

#include "calendar/base/app_globals.h"
#include "engine/mirtcore.h"
#include "family/command_lines.h"
#include "family/day_section.h"
#include "family/slot_text.h"
#include "family/win32/family_messages.h"
#include "family/win32/process_start.h"
#include "family/win32/wide_text.h"

namespace mirt {

namespace {

constexpr int kTitleBuffer = 80;

const std::int32_t* ListFormats() { return &Globals().views.dateTp->listFormats.codes[0][0]; }

// A visible top-level window of the class whose title equals the Shift-JIS title. Titles
// are read and compared wide, so an editor that sets its title through the wide API is
// found on any ANSI code page. An editor that was just closed may keep its window, hidden,
// for a moment while it ends: brought forward it would show nothing and take the
// activation from the calendar, so a new editor is started instead.
HWND FindFamilyWindow(const wchar_t* className, const char* sjisTitle) {
  const std::wstring wanted = WideFromSjis(sjisTitle);
  for (HWND window = FindWindowExW(nullptr, nullptr, className, nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, className, nullptr)) {
    if (!IsWindowVisible(window)) continue;
    wchar_t title[kTitleBuffer * 2] = {};
    GetWindowTextW(window, title, static_cast<int>(std::size(title)));
    if (wanted == title) return window;
  }
  return nullptr;
}

}  // namespace

void OpenScheduleEditor(int kind) {
  AppGlobals& g = Globals();
  DateRecord date;
  GetSelectedDate(&date);
  char title[kTitleBuffer] = "";
  BuildScheduleEditorTitle(&date, title, sizeof title, kind, g.views.mirt->localeFlag,
                           ListFormats());
  if (HWND editor = FindFamilyWindow(kScheduleEditorClassW, title)) {
    SetForegroundWindow(editor);
    return;
  }
  PublishSelectedDate(*g.views.day, date);
  StartScheduleEditor(kind);
}

void OpenBirthdayEditor() {
  AppGlobals& g = Globals();
  DateRecord date;
  GetSelectedDate(&date);
  char title[kTitleBuffer] = "";
  BuildBirthdayEditorTitle(&date, title, sizeof title, g.views.mirt->localeFlag, ListFormats());
  if (HWND editor = FindFamilyWindow(kBirthdayEditorClassW, title)) {
    SetForegroundWindow(editor);
    return;
  }
  PublishSelectedDate(*g.views.day, date);
  StartBirthdayEditor();
}

namespace {

// Starts the program of that path with the command line; one that cannot be started is
// told over the calendar's window.
HANDLE StartSibling(const char (&program)[kPathSlot], const std::string& commandLine) {
  const AppGlobals& g = Globals();
  return StartSiblingProcess(g.mainWindow, g.views.mirt->localeFlag, std::string(SlotText(program)),
                             commandLine);
}

void LetGo(HANDLE process) {
  if (process != nullptr) CloseHandle(process);
}

}  // namespace

void StartCalendarForMonth(int direction) {
  DateRecord date;
  if (direction == 1) GetNextMonthDate(&date);
  else GetPrevMonthDate(&date);
  const PathSection& path = *Globals().views.path;
  LetGo(StartSibling(path.programFile, CalendarCommandLine(SlotText(path.programFile), date.year,
                                                           date.month, date.day)));
}

void StartScheduleEditor(int kind) {
  const PathSection& path = *Globals().views.path;
  LetGo(StartSibling(path.scheduleEditorExe,
                     ScheduleEditorCommandLine(SlotText(path.scheduleEditorExe), kind)));
}

void OpenEditorAtEntry(int kind, const DateRecord& date, int entry) {
  AppGlobals& g = Globals();
  char title[kTitleBuffer] = "";
  if (kind == 0)
    BuildBirthdayEditorTitle(&date, title, sizeof title, g.views.mirt->localeFlag, ListFormats());
  else
    BuildScheduleEditorTitle(&date, title, sizeof title, kind, g.views.mirt->localeFlag,
                             ListFormats());
  if (HWND editor = FindFamilyWindow(kind == 0 ? kBirthdayEditorClassW : kScheduleEditorClassW, title)) {
    SetForegroundWindow(editor);
    return;
  }
  const char (&program)[kPathSlot] =
      kind == 0 ? g.views.path->birthdayEditorExe : g.views.path->scheduleEditorExe;
  LetGo(StartSibling(program, EditorAtEntryCommandLine(SlotText(program), kind, date.year,
                                                       date.month, date.day, entry)));
}

void StartBirthdayEditor() {
  const PathSection& path = *Globals().views.path;
  LetGo(StartSibling(path.birthdayEditorExe, QuotedPath(SlotText(path.birthdayEditorExe))));
}

}  // namespace mirt
