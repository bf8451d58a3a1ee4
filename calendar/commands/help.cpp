// Help through the help engine when its files are there, else through our HTML page.
#include "calendar/commands/help.h"

#include <shellapi.h>  // SE_ERR_* codes

#include <string>

#include "calendar/base/app_globals.h"
#include "engine/base/paths.h"
#include "family/failure_texts.h"
#include "family/win32/tell_user.h"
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

// The system's error code for a failed ShellExecute, which answers with its own codes.
unsigned long ShellFailureError(HINSTANCE result) {
  switch (reinterpret_cast<INT_PTR>(result)) {
    case 0:
    case SE_ERR_OOM: return ERROR_NOT_ENOUGH_MEMORY;
    case SE_ERR_FNF: return ERROR_FILE_NOT_FOUND;
    case SE_ERR_PNF: return ERROR_PATH_NOT_FOUND;
    case SE_ERR_ACCESSDENIED: return ERROR_ACCESS_DENIED;
    case SE_ERR_SHARE: return ERROR_SHARING_VIOLATION;
    case SE_ERR_DLLNOTFOUND: return ERROR_DLL_NOT_FOUND;
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE: return ERROR_NO_ASSOCIATION;
    default: return ERROR_BAD_FORMAT;
  }
}

// Help that cannot be opened says so, with the file it looked for and the system's reason.
void ShowHelpFailure(HWND owner, const std::string& page, unsigned long error) {
  TellUser(owner, BoxKind::Error,
           WideFromSjis(HelpFailureText(Globals().views.mirt->localeFlag, page)),
           BoxOptions::SystemError(error));
}

void OpenHelpPage(HWND owner) {
  const std::string page = BesideProgram(kHelpPage);
  if (!FileExists(page)) {
    ShowHelpFailure(owner, page, ERROR_FILE_NOT_FOUND);
    return;
  }
  const std::wstring widePage = WideFromSjis(page);
  const std::wstring handler = HandlerOverride();
  HINSTANCE result;
  if (handler.empty()) {
    result = LateShellExecuteW(owner, L"open", widePage.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  } else {
    const std::wstring argument = L"\"" + widePage + L"\"";
    result = LateShellExecuteW(owner, L"open", handler.c_str(), argument.c_str(), nullptr,
                               SW_SHOWNORMAL);
  }
  if (reinterpret_cast<INT_PTR>(result) <= 32) ShowHelpFailure(owner, page, ShellFailureError(result));
}

// The help engine on `file` when it exists; our page otherwise.
void ShowHelp(HWND owner, const char* file, UINT command) {
  const std::string path = BesideProgram(file);
  if (!FileExists(path)) {
    OpenHelpPage(owner);
  } else if (!WinHelpA(owner, path.c_str(), command, 0)) {
    ShowHelpFailure(owner, path, GetLastError());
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
