// MirtCust.EXE PAGE: the customiser of the calendar's settings (page 0, also for a
// missing or bad argument) or of the list window's (page 1).
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "customiser/session.h"
#include "customiser/sheet.h"

namespace {

// The argument after the program's name: "1" gives page 1, anything else page 0.
int PageFromCommandLine(const wchar_t* line) {
  const wchar_t* p = line ? line : L"";
  if (*p == L'"') {
    ++p;
    while (*p && *p != L'"') ++p;
    if (*p) ++p;
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  std::wstring rest(p);
  while (!rest.empty() && (rest.back() == L' ' || rest.back() == L'\t')) rest.pop_back();
  return rest == L"1" ? 1 : 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const int page = PageFromCommandLine(GetCommandLineW());
  // A second customiser of the same page brings the first forward.
  if (HWND open = FindWindowW(L"#32770", mirt::SheetTitle(page))) {
    SetForegroundWindow(open);
    return 0;
  }
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  mirt::Session& s = mirt::TheSession();
  s = mirt::Session(page);
  if (!mirt::OpenSession(s, instance)) {
    if (!s.folderRefused)
      MessageBoxW(nullptr, L"プログラムのフォルダのパスが長すぎます.", nullptr, MB_OK | MB_ICONSTOP);
    mirt::CloseSession(s);
    return 1;
  }
  mirt::RunSheet(s, instance);
  mirt::CloseSession(s);
  return 0;
}
