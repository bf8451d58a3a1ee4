// Folder refusals and failed starts, told in a stop box.
#include "family/win32/folder_refusal.h"

#include "family/folder_texts.h"
#include "family/win32/ansi_path.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"

namespace mirt {

// Builds the box texts line by line: the fixed phrases are Shift-JIS and get widened, while the
// folder is already wide and goes in unchanged, so characters outside the code page survive.
std::wstring UnwritableFolderText(int localeFlag, const std::wstring& folder, bool atStart) {
  std::wstring text = WideFromSjis(UnwritableFolderHeading(localeFlag)) + L"\r\n" + folder +
                      L"\r\n" + WideFromSjis(UnwritableFolderReason(localeFlag));
  if (atStart) text += L"\r\n" + WideFromSjis(UnwritableFolderAtStart(localeFlag));
  return text;
}

void ShowUnwritableFolder(HWND owner, int localeFlag, const std::wstring& folder, bool atStart) {
  TellUser(owner, BoxKind::Error, UnwritableFolderText(localeFlag, folder, atStart));
}

// The path is in the system's code page, so it is not widened as Shift-JIS like the heading. Error
// 2 would end the text with the system's wording for a file not found.
std::wstring SiblingStartFailureText(int localeFlag, const std::string& program,
                                     unsigned long error) {
  return WideFromSjis(SiblingStartFailureHeading(localeFlag)) + L"\r\n" + WideFromAnsi(program) +
         L"\r\n" + SystemErrorText(error);
}

}  // namespace mirt
