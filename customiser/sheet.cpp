// The property sheet.
#include "customiser/sheet.h"

#include <commctrl.h>
#include <prsht.h>

#include <memory>
#include <string>
#include <vector>

#include "customiser/pages.h"
#include "customiser/sheet_place.h"
#include "family/win32/customiser_link.h"

namespace mirt {
namespace {

WNDPROC sheetProc = nullptr;

constexpr int kApplyButton = 0x3021;  // the sheet's 適用 button

// A cancel sent from another process ends the sheet's loop only when a message wakes it.
// After 適用 the button greys out with the focus on it, which leaves the keyboard nowhere:
// the focus goes to OK, as after a dialog's default action.
LRESULT CALLBACK SheetSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallWindowProcW(sheetProc, window, message, wParam, lParam);
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) PostMessageW(window, WM_NULL, 0, 0);
  if (message == WM_COMMAND && LOWORD(wParam) == kApplyButton && IsWindow(window)) {
    HWND focus = GetFocus();
    if (focus == nullptr || !IsWindowEnabled(focus))
      SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(window, IDOK)), TRUE);
  }
  return result;
}

int CALLBACK SheetCallback(HWND window, UINT message, LPARAM) {
  if (message == PSCB_INITIALIZED) {
    TheSession().sheet = window;
    sheetProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SheetSubclass)));
  }
  return 0;
}

// An empty page template in dialog units; the pages make their controls themselves.
std::vector<WORD> PageTemplate() {
  std::vector<WORD> t;
  auto dword = [&t](DWORD v) {
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
  };
  dword(WS_CHILD | DS_SETFONT | DS_CONTROL | DS_3DLOOK);
  dword(0);                 // extended style
  t.push_back(0);           // no controls
  t.push_back(0);           // x, y, cx, cy
  t.push_back(0);
  t.push_back(280);
  t.push_back(194);
  t.push_back(0);           // no menu
  t.push_back(0);           // the dialog class
  t.push_back(0);           // no title
  t.push_back(9);           // point size
  for (const wchar_t* c = L"ＭＳ Ｐゴシック"; *c; ++c) t.push_back(static_cast<WORD>(*c));
  t.push_back(0);
  return t;
}

std::vector<std::unique_ptr<OptionPage>> Pages(Session& s) {
  std::vector<std::unique_ptr<OptionPage>> pages;
  if (s.page == 1) {
    pages.push_back(MakeListDisplayPage(s));
    pages.push_back(MakeColorPage(s, 1));
    pages.push_back(MakeFontPage(s, 1));
    pages.push_back(MakeDatePage(s, 1));
  } else {
    pages.push_back(MakeDisplayPage(s));
    pages.push_back(MakeBehaviourPage(s));
    pages.push_back(MakeColorPage(s, 0));
    pages.push_back(MakeFontPage(s, 0));
    pages.push_back(MakeDatePage(s, 0));
    pages.push_back(MakeFolderPage(s));
    pages.push_back(MakeMenuPage(s));
    pages.push_back(MakeSyncPage(s));
  }
  return pages;
}

}  // namespace

void RunSheet(Session& s, HINSTANCE instance) {
  const std::vector<WORD> dialog = PageTemplate();
  // The pages outlive the loop: the sheet's window is not destroyed before the end.
  static std::vector<std::unique_ptr<OptionPage>> pages;
  pages = Pages(s);
  std::vector<PROPSHEETPAGEW> sheets;
  for (const auto& page : pages) {
    PROPSHEETPAGEW p{};
    p.dwSize = sizeof p;
    p.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
    p.hInstance = instance;
    p.pResource = reinterpret_cast<LPCDLGTEMPLATEW>(dialog.data());
    p.pszTitle = page->Title().c_str();
    p.pfnDlgProc = OptionPage::DialogProc;
    p.lParam = reinterpret_cast<LPARAM>(page.get());
    sheets.push_back(p);
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  // Modeless with a loop of our own: a cancel sent from another process is handled inside
  // GetMessage, and the posted WM_NULL makes the loop look at once whether the sheet ended.
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_NOCONTEXTHELP | PSH_MODELESS;
  header.hInstance = instance;
  // The title by which the calendar and the list window find the sheet.
  static std::wstring title;
  title = CustomiserTitle(static_cast<CustomiserPage>(s.page), s.localeFlag);
  header.pszCaption = title.c_str();
  header.nPages = static_cast<UINT>(sheets.size());
  header.ppsp = sheets.data();
  header.pfnCallback = SheetCallback;
  HWND sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
  if (sheet == nullptr) return;
  // Once the sheet has its size: it lays itself out while it is made.
  PlaceSheet(sheet, SheetIni(s.CalendarIni()));
  MSG message;
  while (PropSheet_GetCurrentPageHwnd(sheet) != nullptr && GetMessageW(&message, nullptr, 0, 0)) {
    if (PropSheet_IsDialogMessage(sheet, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  StoreSheetPlace(sheet, SheetIni(s.CalendarIni()));
  // The ended sheet is left to the system, which takes a program's windows when it ends:
  // hiding or destroying a captioned window can wait for a window manager (two seconds
  // under Wine without one), and the calendar waits for this program at its close.
  s.sheet = nullptr;
}

}  // namespace mirt
