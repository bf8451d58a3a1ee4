// Editors started as processes and driven as a user drives them.
#include "tests/editors/editor_process.h"

#include "engine/mirtcore.h"
#include "family/win32/wide_text.h"
#include "family/win32/family_messages.h"

namespace mirt::test {

// Puts copies of the editors in a folder, starts them there and drives them from the test process
// through window messages and key presses. StartEditor gives the process and its window, which the
// key helpers take; WaitBox finds the message box that follows and Answer closes it. The folder's
// constructor sets the test clock and its destructor stops it, so programs are to be started while
// the folder object exists.
EditorFolder::EditorFolder(const std::string& name, const std::string& today,
                           const std::string& mirtIni)
    : ProgramFolder(name) {
  const std::string bin = BinDir();
  for (const char* exe : {"Pelk.EXE", "Dovn.EXE"})
    CopyFileA((bin + "\\" + exe).c_str(), File(exe).c_str(), FALSE);
  Write("Mirt.ini", mirtIni);
  UseTestClock(today);
}

EditorFolder::~EditorFolder() { StopTestClock(); }

EditorRun StartEditor(const ProgramFolder& folder, const std::string& exe,
                      const std::string& arguments) {
  EditorRun run;
  run.process = StartProgram(folder.File(exe), arguments, folder.dir);
  // The match is exact, letter case included: any name other than Dovn.EXE is waited for under the
  // schedule editor's class.
  const char* cls = exe == "Dovn.EXE" ? mirt::kBirthdayEditorClass : mirt::kScheduleEditorClass;
  if (run.process.Started()) run.window = WaitForWindow(run.Pid(), cls);
  return run;
}

std::wstring TextOf(HWND window) {
  // WM_GETTEXT itself: GetWindowText does not ask a control of another process.
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // One more than the length, for the NUL that WM_GETTEXT writes but does not count: "draft" needs
  // 6 and got is 5.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(got));
  return text;
}

std::wstring EditorTitle(int kind, int year, int month, int day) {
  // The list formats of a Quib.ini without datetp sections: rows 0 and 1 as "1 3 4 0 0 0 0".
  std::int32_t formats[5][7] = {{1, 3, 4, 0, 0, 0, 0}, {1, 3, 4, 0, 0, 0, 0}};
  DateRecord date{day, month, year, WeekdayOf(year, month, day), 0, 0};
  char title[80] = "";
  if (kind == 0)
    BuildBirthdayEditorTitle(&date, title, sizeof title, 0, &formats[0][0]);
  else
    BuildScheduleEditorTitle(&date, title, sizeof title, kind, 0, &formats[0][0]);
  return WideFromSjis(title);
}

void Type(HWND control, const std::wstring& text) {
  // Sent straight to the control, so the focus does not matter; a character beyond U+FFFF goes as
  // two messages, one for each surrogate.
  for (wchar_t c : text) SendMessageW(control, WM_CHAR, c, 0);
}

void Paste(HWND control, const std::wstring& text) {
  SendMessageW(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

Box WaitBox(DWORD processId, DWORD ms) {
  Box box;
  box.window = WaitForBox(processId, ms);
  if (box.window != nullptr) box.text = BoxText(box.window);
  return box;
}

void Answer(const Box& box, int buttonId) {
  // Posted, not sent, so the test does not stay blocked inside whatever the answer sets off, such
  // as a save.
  PostMessageW(box.window, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box.window, buttonId)));
  WaitUntil([&] { return !IsWindow(box.window); }, 5000);
}

Box KeysThenBox(const EditorRun& run, const std::vector<WORD>& modifiers, WORD key) {
  PressKeys(run.window, modifiers, key);
  return WaitBox(run.Pid());
}

bool WaitForBytes(const ProgramFolder& folder, const std::string& name,
                  const std::string& expected, DWORD ms) {
  return WaitUntil([&] { return folder.Read(name) == expected; }, ms);
}

std::string Sjis(const std::wstring& wide) { return SjisFromWide(wide); }

}  // namespace mirt::test
