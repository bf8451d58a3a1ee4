// The system's choosers, bound late.
#include "customiser/choosers.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cwchar>

#include "family/win32/family_text.h"
#include "family/win32/file_dialog.h"
#include "family/win32/late_bound.h"

namespace mirt {

// Each chooser runs a system dialog for `owner` and hands the result back through its last
// parameter. The folder, colour and font choosers look up their entry points on each call and give
// up before any dialog if a needed one is missing, while both file choosers pass straight on to
// ChooseFileName. Colour and font seed the dialog from the caller's value; the folder dialog gets
// no starting folder.
bool ChooseFolder(HWND owner, const std::wstring& title, std::wstring& folder) {
  auto browse = LateBound<PIDLIST_ABSOLUTE(WINAPI*)(LPBROWSEINFOW)>(L"shell32.dll", "SHBrowseForFolderW");
  auto path = LateBound<BOOL(WINAPI*)(PCIDLIST_ABSOLUTE, LPWSTR)>(L"shell32.dll", "SHGetPathFromIDListW");
  auto free = LateBound<void(WINAPI*)(LPVOID)>(L"ole32.dll", "CoTaskMemFree");
  if (!browse || !path) return false;
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  PIDLIST_ABSOLUTE list = browse(&info);
  if (list == nullptr) return false;
  wchar_t buffer[MAX_PATH] = L"";
  const bool ok = path(list, buffer) != FALSE;
  // The shell allocated the item list and leaves it to the caller, so it is released once the path
  // is read, even when it had none.
  if (free) free(list);
  if (ok) folder = buffer;
  return ok;
}

bool ChooseFile(HWND owner, const std::wstring& filter, std::wstring& file) {
  return ChooseFileName(owner, FileDialogKind::Open, filter, nullptr, file);
}

bool ChooseFileToWrite(HWND owner, const std::wstring& filter, const wchar_t* extension,
                       std::wstring& file) {
  return ChooseFileName(owner, FileDialogKind::Target, filter, extension, file);
}

bool ChooseColorValue(HWND owner, int& colorref) {
  auto choose = LateBound<BOOL(WINAPI*)(LPCHOOSECOLORW)>(L"comdlg32.dll", "ChooseColorW");
  if (!choose) return false;
  // Static because the dialog writes the user's custom colours here, which keeps them for the next
  // call.
  static COLORREF custom[16] = {};
  CHOOSECOLORW info{};
  info.lStructSize = sizeof info;
  info.hwndOwner = owner;
  // Only the low 24 bits count as colour: -1 opens as 0xFFFFFF, white.
  info.rgbResult = static_cast<COLORREF>(colorref) & 0xFFFFFF;
  info.lpCustColors = custom;
  info.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!choose(&info)) return false;
  colorref = static_cast<int>(info.rgbResult & 0xFFFFFF);
  return true;
}

bool ChooseFontValue(HWND owner, FontChoice& font) {
  auto choose = LateBound<BOOL(WINAPI*)(LPCHOOSEFONTW)>(L"comdlg32.dll", "ChooseFontW");
  if (!choose) return false;
  LOGFONTW logical{};
  // Copies at most 31 characters; the zeroed structure supplies the terminator.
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
  // The dialog may report a negative height, so the sign is dropped: -16 becomes 16.
  font.height = logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight;
  font.width = logical.lfWidth < 0 ? -logical.lfWidth : logical.lfWidth;
  // Weights collapse to a flag at 700: 600 reads as not bold, 900 as bold.
  font.bold = logical.lfWeight >= FW_BOLD;
  font.italic = logical.lfItalic != 0;
  font.underline = logical.lfUnderline != 0;
  font.strikeOut = logical.lfStrikeOut != 0;
  return true;
}

}  // namespace mirt
