// MirtCust.EXE PAGE: the customiser of the calendar's settings (page 0, also for a
// missing or bad argument) or of the list window's (page 1).
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "customiser/session.h"
#include "customiser/sheet.h"
#include "family/win32/customiser_link.h"
#include "family/win32/family_text.h"
#include "family/win32/tell_user.h"
#include "resources/text_ids.h"

namespace {

// The argument after the program's name: "1" gives the list's page, anything else the
// calendar's.
mirt::CustomiserPage PageFromCommandLine(const wchar_t* line) {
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
  return rest == L"1" ? mirt::CustomiserPage::List : mirt::CustomiserPage::Calendar;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const mirt::CustomiserPage page = PageFromCommandLine(GetCommandLineW());
  mirt::Session& s = mirt::TheSession();
  s = mirt::Session(static_cast<int>(page));
  const bool opened = mirt::OpenSession(s, instance);
  // The running family's language, known once the sections are open.
  mirt::SetTextLocale(s.localeFlag);
  // A second customiser of the same page brings the first forward.
  if (mirt::BringCustomiserForward(page, s.localeFlag)) {
    mirt::CloseSession(s);
    return 0;
  }
  if (!opened) {
    // A folder whose name the code page cannot write has been told already.
    if (!s.folderRefused) mirt::TellUser(nullptr, mirt::BoxKind::Error, IDS_PROGRAM_FOLDER_TOO_LONG);
    mirt::CloseSession(s);
    return 1;
  }
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  mirt::RunSheet(s, instance);
  mirt::CloseSession(s);
  return 0;
}
