// Support of the customiser's system tests: MirtCust.EXE started or found, its sheet and
// pages driven as a user would, the shared sections read from outside.
#ifndef MIRT_TESTS_CUSTOMISER_CUSTOMISER_PROCESS_H
#define MIRT_TESTS_CUSTOMISER_CUSTOMISER_PROCESS_H

#include <windows.h>

#include <string>

#include "tests/support/client_pixels.h"
#include "tests/calendar/window/calendar_process.h"

namespace mirt::test {

// The program folder with the customiser and the shipped schemes beside the calendar.
ProgramFolder CustomiserFolder(const std::string& name);

// A top-level sheet ("#32770") with exactly that title, waiting up to `ms`.
HWND WaitForSheet(const wchar_t* title, DWORD ms = 20000);
// A message box of the sheet's process (a "#32770" other than the sheet), waiting up to `ms`.
HWND WaitForBoxBeside(HWND sheet, DWORD ms = 10000);
// The process of a window, opened for waiting.
HANDLE ProcessOf(HWND window);

struct CustomiserRun {
  Process process;
  HWND sheet = nullptr;
  // The page window after making it the current page.
  HWND Page(int index) const;
  // Presses a button of the sheet (PSBTN_*) without waiting for it.
  void Press(int button) const;
  // Presses 適用 and gives the text of the message box it shows, closed again ("" when
  // none shows).
  std::wstring RefusalAtApply() const;
  // Presses OK (or キャンセル) and waits for the program to end.
  bool Finish(int button);
};
// The sheet is moved out of the calendar's way unless `moveAside` is false.
CustomiserRun StartCustomiser(const ProgramFolder& folder, int page, bool moveAside = true);

// Controls of a page, driven from outside.
void SetText(HWND page, int id, const std::wstring& text);
void SetComboText(HWND page, int id, const std::wstring& text);
void Click(HWND page, int id);
void Select(HWND page, int id, int index);
std::wstring TextOf(HWND window);

// The client area of another process's window as the screen shows it.
ClientPixels ScreenPixelsOf(HWND window);

// A copy of the named section's bytes; empty when it does not exist.
std::string SectionBytes(int section);

}  // namespace mirt::test

#endif
