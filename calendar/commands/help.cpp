// Help through the help engine when its files are there, else through our HTML page.
#include "calendar/commands/help.h"

#include <shellapi.h>  // SE_ERR_* codes

#include <string>

#include "calendar/base/app_globals.h"
#include "engine/base/paths.h"
#include "family/win32/late_bound.h"
#include "family/win32/wide_text.h"
#include "schedule/file_names.h"

namespace mirt {

namespace {

constexpr char kContentsFile[] = "mirt95.hlp";
constexpr char kFinderFile[] = "mirt95pr.hlp";
constexpr char kHelpPage[] = "mirt95.html";

std::string BesideProgram(const char* name) {
  return JoinPath(SlotText(Globals().views.path->programDir), name);
}

std::wstring HandlerOverride() {
  wchar_t handler[MAX_PATH];
  DWORD length = GetEnvironmentVariableW(L"MIRT_HELP_HANDLER", handler, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return handler;
}

void OpenHelpPage(HWND owner) {
  const std::string page = BesideProgram(kHelpPage);
  if (!FileExists(page)) {
    MessageBeep(MB_ICONHAND);
    return;
  }
  const std::wstring widePage = WideFromSjis(page);
  const std::wstring handler = HandlerOverride();
  if (handler.empty()) {
    LateShellExecuteW(owner, L"open", widePage.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  } else {
    const std::wstring argument = L"\"" + widePage + L"\"";
    LateShellExecuteW(owner, L"open", handler.c_str(), argument.c_str(), nullptr, SW_SHOWNORMAL);
  }
}

// The help engine on `file` when it exists; our page otherwise.
void ShowHelp(HWND owner, const char* file, UINT command) {
  const std::string path = BesideProgram(file);
  if (FileExists(path)) {
    WinHelpA(owner, path.c_str(), command, 0);
  } else {
    OpenHelpPage(owner);
  }
}

}  // namespace

void ShowHelpContents(HWND owner) { ShowHelp(owner, kContentsFile, HELP_CONTENTS); }

void ShowHelpFinder(HWND owner) { ShowHelp(owner, kFinderFile, HELP_FINDER); }

void QuitHelp(HWND owner) {
  // Only the help engine has anything to quit; a page stays with its handler.
  const std::string path = BesideProgram(kContentsFile);
  if (FileExists(path)) WinHelpA(owner, path.c_str(), HELP_QUIT, 0);
}

}  // namespace mirt
