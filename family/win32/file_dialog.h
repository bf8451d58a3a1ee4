// The system's dialog for choosing one file to open or to save, bound at its first use.
#ifndef MIRT_FAMILY_WIN32_FILE_DIALOG_H
#define MIRT_FAMILY_WIN32_FILE_DIALOG_H

#include <windows.h>

#include <string>

namespace mirt {

enum class FileDialogKind {
  Open,  // an existing file
  Save,  // a file in an existing folder; replacing one asks first
  Target,  // a file in an existing folder that the program rewrites whenever it needs: no question
};

// `filter` is a string table's text, its parts separated by '|' ("iCalendar (*.ics)|*.ics|");
// `file` is the name proposed and, on true, the one chosen; `defaultExtension` (may be null)
// is added to a name typed without one; `title` (may be null: the system's 開く or 名前を付けて
// 保存) names the dialog after the command that asks. False when the user cancels or the
// dialog cannot be had.
bool ChooseFileName(HWND owner, FileDialogKind kind, const std::wstring& filter,
                    const wchar_t* defaultExtension, std::wstring& file,
                    const wchar_t* title = nullptr);

}  // namespace mirt

#endif
