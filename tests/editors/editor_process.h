// Support of the editors' Windows tests: a program folder with the real Mirt.exe, Pelk.EXE
// and Dovn.EXE on the test clock, editors started in it and found by class and title,
// typing and keys as a user gives them, and the message boxes they show.
#ifndef MIRT_TESTS_EDITORS_EDITOR_PROCESS_H
#define MIRT_TESTS_EDITORS_EDITOR_PROCESS_H

#include <windows.h>

#include <string>
#include <vector>

#include "tests/calendar/window/calendar_process.h"
#include "tests/support/keyboard_input.h"

namespace mirt::test {

// A program folder with the editors beside the calendar, Mirt.ini without the date watch
// and the tune, and the test clock set to `today` (YYYY-MM-DD) for every program started.
struct EditorFolder : ProgramFolder {
  EditorFolder(const std::string& name, const std::string& today,
               const std::string& mirtIni = "[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\nmiw=0\r\n");
  ~EditorFolder();
};

struct EditorRun {
  Process process;
  HWND window = nullptr;
  DWORD Pid() const { return process.info.dwProcessId; }
  HWND Control(int id) const { return GetDlgItem(window, id); }
};

// Pelk.EXE with the arguments, or Dovn.EXE, started in the folder; its window found.
EditorRun StartEditor(const ProgramFolder& folder, const std::string& exe,
                      const std::string& arguments = "");

std::wstring TextOf(HWND window);
// The title the engine gives a schedule editor (kind 1..6) or, with kind 0, the birthday
// editor, for the date, in the default formats of a Japanese calendar.
std::wstring EditorTitle(int kind, int year, int month, int day);

// Characters as the keyboard (or the IME) gives them to a control.
void Type(HWND control, const std::wstring& text);
// Text put in at the caret as a paste puts it (one message, for long texts).
void Paste(HWND control, const std::wstring& text);

// The first message box of the process, its text and the answer given by its button.
struct Box {
  HWND window = nullptr;
  std::wstring text;
};
Box WaitBox(DWORD processId, DWORD ms = 10000);
void Answer(const Box& box, int buttonId);
// The keys to the editor, then the message box they bring up.
Box KeysThenBox(const EditorRun& run, const std::vector<WORD>& modifiers, WORD key);

// Waits until the file's bytes are `expected`; false (after `ms`) otherwise.
bool WaitForBytes(const ProgramFolder& folder, const std::string& name,
                  const std::string& expected, DWORD ms = 10000);

// Shift-JIS of a wide text (code page 932), for expected file contents.
std::string Sjis(const std::wstring& wide);

}  // namespace mirt::test

#endif
