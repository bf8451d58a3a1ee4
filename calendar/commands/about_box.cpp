// The about box: the name and version come from the program's version information.
#include "calendar/commands/about_box.h"

#include <string>
#include <vector>

#include "calendar/base/app_globals.h"
#include "family/win32/family_text.h"
#include "resources/dialog_ids.h"

namespace mirt {

namespace {

// A string of the program's version information, "" when it has none.
std::wstring VersionString(const wchar_t* name) {
  wchar_t module[MAX_PATH];
  if (GetModuleFileNameW(Globals().instance, module, MAX_PATH) == 0) return {};
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(module, &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!GetFileVersionInfoW(module, 0, size, block.data())) return {};
  struct Translation { WORD language, codePage; }* translation = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof(Translation)) {
    return {};
  }
  wchar_t key[80];
  wsprintfW(key, L"\\StringFileInfo\\%04x%04x\\%s", translation->language,
            translation->codePage, name);
  wchar_t* value = nullptr;
  if (!VerQueryValueW(block.data(), key, reinterpret_cast<void**>(&value), &length) ||
      value == nullptr) {
    return {};
  }
  return value;
}

BOOL OnInitDialog(HWND dialog) {
  const std::wstring name = VersionString(L"ProductName");
  if (!name.empty()) SetDlgItemTextW(dialog, IDC_ABOUT_NAME, name.c_str());
  // The template's label, a blank and the number.
  wchar_t label[40] = {};
  GetDlgItemTextW(dialog, IDC_ABOUT_VERSION, label, 40);
  const std::wstring text = std::wstring(label) + L" " + VersionString(L"ProductVersion");
  SetDlgItemTextW(dialog, IDC_ABOUT_VERSION, text.c_str());
  return TRUE;
}

// OK, and Cancel which the Escape key sends, close the box alike.
BOOL OnCommand(HWND dialog, int id) {
  if (id != IDOK && id != IDCANCEL) return FALSE;
  EndDialog(dialog, 1);
  return TRUE;
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

}  // namespace

INT_PTR RunAboutBox(HWND owner) {
  return RunFamilyDialog(owner, L"ABOUTDLG", Globals().views.mirt->localeFlag, AboutDlgProc);
}

}  // namespace mirt
