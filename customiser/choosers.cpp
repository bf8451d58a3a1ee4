// The system's choosers, bound late.
#include "customiser/choosers.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cwchar>

#include "family/win32/family_text.h"

namespace mirt {
namespace {

FARPROC Function(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  if (module == nullptr) module = LoadLibraryW(library);
  return module ? GetProcAddress(module, name) : nullptr;
}

template <typename F>
F Bind(const wchar_t* library, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(Function(library, name)));
}

}  // namespace

bool ChooseFolder(HWND owner, const std::wstring& title, std::wstring& folder) {
  auto browse = Bind<PIDLIST_ABSOLUTE(WINAPI*)(LPBROWSEINFOW)>(L"shell32.dll", "SHBrowseForFolderW");
  auto path = Bind<BOOL(WINAPI*)(PCIDLIST_ABSOLUTE, LPWSTR)>(L"shell32.dll", "SHGetPathFromIDListW");
  auto free = Bind<void(WINAPI*)(LPVOID)>(L"ole32.dll", "CoTaskMemFree");
  if (!browse || !path) return false;
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  PIDLIST_ABSOLUTE list = browse(&info);
  if (list == nullptr) return false;
  wchar_t buffer[MAX_PATH] = L"";
  const bool ok = path(list, buffer) != FALSE;
  if (free) free(list);
  if (ok) folder = buffer;
  return ok;
}

std::wstring FileFilter(int textId) {
  std::wstring filter = LoadText(textId);
  for (wchar_t& c : filter)
    if (c == L'|') c = L'\0';
  return filter + L'\0';
}

bool ChooseFile(HWND owner, const std::wstring& filter, std::wstring& file) {
  auto open = Bind<BOOL(WINAPI*)(LPOPENFILENAMEW)>(L"comdlg32.dll", "GetOpenFileNameW");
  if (!open) return false;
  wchar_t buffer[MAX_PATH] = L"";
  wcsncpy(buffer, file.c_str(), MAX_PATH - 1);
  OPENFILENAMEW info{};
  info.lStructSize = sizeof info;
  info.hwndOwner = owner;
  info.lpstrFilter = filter.c_str();
  info.lpstrFile = buffer;
  info.nMaxFile = MAX_PATH;
  info.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!open(&info)) return false;
  file = buffer;
  return true;
}

bool ChooseColorValue(HWND owner, int& colorref) {
  auto choose = Bind<BOOL(WINAPI*)(LPCHOOSECOLORW)>(L"comdlg32.dll", "ChooseColorW");
  if (!choose) return false;
  static COLORREF custom[16] = {};
  CHOOSECOLORW info{};
  info.lStructSize = sizeof info;
  info.hwndOwner = owner;
  info.rgbResult = static_cast<COLORREF>(colorref) & 0xFFFFFF;
  info.lpCustColors = custom;
  info.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!choose(&info)) return false;
  colorref = static_cast<int>(info.rgbResult & 0xFFFFFF);
  return true;
}

bool ChooseFontValue(HWND owner, FontChoice& font) {
  auto choose = Bind<BOOL(WINAPI*)(LPCHOOSEFONTW)>(L"comdlg32.dll", "ChooseFontW");
  if (!choose) return false;
  LOGFONTW logical{};
  wcsncpy(logical.lfFaceName, font.face.c_str(), LF_FACESIZE - 1);
  logical.lfHeight = font.height;
  logical.lfWidth = font.width;
  logical.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  logical.lfItalic = font.italic;
  logical.lfUnderline = font.underline;
  logical.lfStrikeOut = font.strikeOut;
  logical.lfCharSet = DEFAULT_CHARSET;
  CHOOSEFONTW info{};
  info.lStructSize = sizeof info;
  info.hwndOwner = owner;
  info.lpLogFont = &logical;
  info.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  if (!choose(&info)) return false;
  font.face = logical.lfFaceName;
  font.height = logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight;
  font.width = logical.lfWidth < 0 ? -logical.lfWidth : logical.lfWidth;
  font.bold = logical.lfWeight >= FW_BOLD;
  font.italic = logical.lfItalic != 0;
  font.underline = logical.lfUnderline != 0;
  font.strikeOut = logical.lfStrikeOut != 0;
  return true;
}

}  // namespace mirt
