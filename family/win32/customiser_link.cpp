// The customiser link: titles from the string table, the start through the family's
// process start, the cancel by the sheet's title.
#include "family/win32/customiser_link.h"

#include "family/command_lines.h"
#include "family/slot_text.h"
#include "family/win32/family_text.h"
#include "family/win32/process_start.h"
#include "resources/text_ids.h"

namespace mirt {

// Reaches a customiser in two ways: by the process handle its starter keeps, and by the sheet's
// title, which varies with page and language. Starting, keeping and cancelling work on the handle.
// Finding and bringing forward go by title alone, so they also reach a sheet that another program
// started.
std::wstring CustomiserTitle(CustomiserPage page, int localeFlag) {
  return LoadText(page == CustomiserPage::List ? IDS_SHEET_LIST : IDS_SHEET_CALENDAR, localeFlag);
}

HANDLE StartCustomiser(const PathSection& path, CustomiserPage page, HWND owner, int localeFlag) {
  const std::string program(SlotText(path.customizerExe));
  return StartSiblingProcess(owner, localeFlag, program,
                             CustomiserCommandLine(program, static_cast<int>(page)));
}

void KeepCustomiser(HANDLE& kept, HANDLE started) {
  if (started == nullptr) return;
  // Closing the handle does not end the earlier process; it only can no longer be waited for here.
  if (kept != nullptr) CloseHandle(kept);
  kept = started;
}

HWND FindCustomiser(CustomiserPage page, int localeFlag) {
  return FindWindowW(nullptr, CustomiserTitle(page, localeFlag).c_str());
}

bool BringCustomiserForward(CustomiserPage page, int localeFlag) {
  HWND open = FindCustomiser(page, localeFlag);
  if (open == nullptr) return false;
  SetForegroundWindow(open);
  return true;
}

void CancelCustomiser(HANDLE& kept, CustomiserPage page, int localeFlag) {
  if (kept == nullptr) return;
  // The zero wait only asks whether the process has ended: its handle outlives it, and the title
  // alone could match another program's sheet.
  if (WaitForSingleObject(kept, 0) == WAIT_TIMEOUT) {
    if (HWND sheet = FindCustomiser(page, localeFlag)) {
      DWORD_PTR ignored;
      SendMessageTimeoutW(sheet, WM_COMMAND, IDCANCEL, 0, SMTO_ABORTIFHUNG, INFINITE, &ignored);
    }
    WaitForSingleObject(kept, INFINITE);
  }
  CloseHandle(kept);
  kept = nullptr;
}

}  // namespace mirt
