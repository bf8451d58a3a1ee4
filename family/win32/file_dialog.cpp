// The open and save dialogs of comdlg32, which is loaded only when one is asked for.
#include "family/win32/file_dialog.h"

#include <commdlg.h>

#include <cwchar>

#include "family/win32/late_bound.h"

namespace mirt {

bool ChooseFileName(HWND owner, FileDialogKind kind, const std::wstring& filter,
                    const wchar_t* defaultExtension, std::wstring& file, const wchar_t* title) {
  using Dialog = BOOL(WINAPI*)(LPOPENFILENAMEW);
  const bool open = kind == FileDialogKind::Open;
  const bool save = kind == FileDialogKind::Save;
  const auto dialog =
      LateBound<Dialog>(L"comdlg32.dll", open ? "GetOpenFileNameW" : "GetSaveFileNameW");
  if (dialog == nullptr) return false;
  std::wstring parts = filter;  // the dialog wants NUL between the parts and two at the end
  for (wchar_t& c : parts)
    if (c == L'|') c = L'\0';
  parts += L'\0';
  wchar_t buffer[MAX_PATH] = L"";
  std::wcsncpy(buffer, file.c_str(), MAX_PATH - 1);
  OPENFILENAMEW info{};
  info.lStructSize = sizeof info;
  info.hwndOwner = owner;
  info.lpstrFilter = parts.c_str();
  info.lpstrFile = buffer;
  info.nMaxFile = MAX_PATH;
  info.lpstrDefExt = defaultExtension;
  info.lpstrTitle = title;
  info.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
               (open ? OFN_FILEMUSTEXIST : 0) | (save ? OFN_OVERWRITEPROMPT : 0);
  if (!dialog(&info)) return false;
  file = buffer;
  return true;
}

}  // namespace mirt
