// Help through the help engine when its files are there, else through our HTML page.
#include "calendar/commands/help.h"

#include <shellapi.h>  // SE_ERR_* codes

#include <atomic>
#include <string>

#include "calendar/base/app_globals.h"
#include "engine/base/paths.h"
#include "family/failure_texts.h"
#include "family/win32/tell_user.h"
#include "family/win32/late_bound.h"
#include "family/win32/wide_text.h"
#include "resources/resource_ids.h"
#include "schedule/file_names.h"

namespace mirt {

namespace {

constexpr char kContentsFile[] = "mirt95.hlp";
constexpr char kFinderFile[] = "mirt95pr.hlp";
constexpr char kHelpPage[] = "mirt95.html";
// How long the program given the page is watched: one that ends within it with a failure
// code (a browser launcher that finds no browser) did not open the page.
constexpr DWORD kHandlerWatch = 10000;

// The failure code of the last program that did not open the page, for the command the
// watch posts to the calendar's thread.
std::atomic<unsigned long> handlerFailure{0};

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

struct HandlerWatch {
  HWND owner;
  HANDLE process;
};

DWORD WINAPI WatchHandler(void* parameter) {
  const HandlerWatch watch = *static_cast<HandlerWatch*>(parameter);
  delete static_cast<HandlerWatch*>(parameter);
  DWORD code = 0;
  if (WaitForSingleObject(watch.process, kHandlerWatch) == WAIT_OBJECT_0 &&
      GetExitCodeProcess(watch.process, &code) && code != 0) {
    handlerFailure = code;
    PostMessageW(watch.owner, WM_COMMAND, IDM_HELP_NOT_OPENED, 0);
  }
  CloseHandle(watch.process);
  return 0;
}

// Watches the program given the page from a thread of its own, so the calendar never waits.
void WatchHandlerProcess(HWND owner, HANDLE process) {
  if (process == nullptr) return;  // the page went to a program already running
  auto* watch = new HandlerWatch{owner, process};
  if (HANDLE thread = CreateThread(nullptr, 0, WatchHandler, watch, 0, nullptr)) {
    CloseHandle(thread);
  } else {
    CloseHandle(process);
    delete watch;
  }
}

// The page opens with the system's program for it (or the test's handler). Without a
// program for pages the system would ask the user which one to use, or do nothing at all,
// and F1 would seem dead: the system is told to ask nothing and to fail instead, so that
// the box names the page and the reason.
void OpenHelpPage(HWND owner) {
  const std::string page = BesideProgram(kHelpPage);
  if (!FileExists(page)) {
    ShowHelpFailure(owner, page, ERROR_FILE_NOT_FOUND);
    return;
  }
  const std::wstring widePage = WideFromSjis(page);
  const std::wstring handler = HandlerOverride();
  const std::wstring argument = L"\"" + widePage + L"\"";
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS;
  info.hwnd = owner;
  info.lpVerb = L"open";
  info.lpFile = handler.empty() ? widePage.c_str() : handler.c_str();
  info.lpParameters = handler.empty() ? nullptr : argument.c_str();
  info.nShow = SW_SHOWNORMAL;
  const auto execute = LateBound<BOOL(WINAPI*)(SHELLEXECUTEINFOW*)>(L"shell32.dll", "ShellExecuteExW");
  if (execute == nullptr) {
    ShowHelpFailure(owner, page, ERROR_DLL_NOT_FOUND);
  } else if (!execute(&info)) {
    const unsigned long error = GetLastError();
    ShowHelpFailure(owner, page, error != 0 ? error : ShellFailureError(info.hInstApp));
  } else {
    WatchHandlerProcess(owner, info.hProcess);
  }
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

void TellHelpNotOpened(HWND owner) {
  ShowHelpFailure(owner, BesideProgram(kHelpPage), handlerFailure.exchange(0));
}

void QuitHelp(HWND owner) {
  // Only the help engine has anything to quit; a page stays with its handler.
  const std::string path = BesideProgram(kContentsFile);
  if (FileExists(path)) WinHelpA(owner, path.c_str(), HELP_QUIT, 0);
}

}  // namespace mirt
