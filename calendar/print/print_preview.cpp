// The print preview window: its class, its procedure (one handler per message) and the
// modal run over its owner.
#include "calendar/print/print_preview.h"

#include <algorithm>
#include <string>

#include "calendar/base/resource_text.h"
#include "calendar/print/print_job.h"
#include "calendar/print/printer.h"
#include "family/win32/family_messages.h"
#include "resources/text_ids.h"

namespace mirt {
namespace {

// The ids must stay consecutive: OnSize derives a button's place from its distance to
// kPreviousButton.
constexpr int kPreviousButton = 101, kNextButton = 102, kCloseButton = 103;
constexpr int kButtonWidth = 110, kButtonHeight = 26, kBar = 36, kGap = 12;

// Lives on ShowPrintPreview's stack for as long as the window does; the window only holds a
// pointer to it. It is filled by position there, so the order of the members matters.
struct Preview {
  PrintSource source;
  PageArea paper;  // the printer's printable area, or an A4 page at 300 dpi
  int page = 0;
  int pages = 1;
  HWND label = nullptr;
};

// Null for messages that arrive before WM_CREATE has stored the pointer, which is why OnSize,
// OnPaint and Turn test it.
Preview* PreviewOf(HWND window) {
  return reinterpret_cast<Preview*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The control starts with no size, and OnSize places it. The font is a stock object, so nobody has
// to delete it.
HWND Child(HWND parent, const wchar_t* cls, const std::wstring& text, DWORD style, int id) {
  HWND child = CreateWindowExW(0, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  return child;
}

// Brings label, buttons and picture in line with p.page, so it must follow each change of page.
// With page 0 of 3 the label gets 1 and 3, Previous is disabled and Next enabled.
void ShowPageNumber(HWND window, Preview& p) {
  wchar_t text[64];
  swprintf(text, 64, LoadWideString(IDS_PRINT_PAGE).c_str(), p.page + 1, p.pages);
  SetWindowTextW(p.label, text);
  EnableWindow(GetDlgItem(window, kPreviousButton), p.page > 0);
  EnableWindow(GetDlgItem(window, kNextButton), p.page + 1 < p.pages);
  InvalidateRect(window, nullptr, FALSE);
}

// Where the page lies in the client area: as large as fits below the bar, in proportion.
RECT PageRect(const RECT& client, const PageArea& paper) {
  // At least one pixel of room is kept, so a tiny window gives no negative size.
  const int roomW = std::max(1, static_cast<int>(client.right) - 2 * kGap);
  const int roomH = std::max(1, static_cast<int>(client.bottom) - kBar - 2 * kGap);
  // Tries the full width first and falls back to the full height. A client area of 800 x 1000
  // leaves 776 x 940; paper of 2479 x 3508 would then be 1098 high, so h becomes 940 and w 664,
  // placed at left 68, top 48. The products are taken in 64 bits to avoid overflow, and the
  // paper's sides must not be zero.
  int w = roomW, h = static_cast<int>(static_cast<long long>(roomW) * paper.height / paper.width);
  if (h > roomH) {
    h = roomH;
    w = static_cast<int>(static_cast<long long>(roomH) * paper.width / paper.height);
  }
  const int left = (client.right - w) / 2, top = kBar + (client.bottom - kBar - h) / 2;
  return {left, top, left + w, top + h};
}

// The Preview arrives as the last argument of CreateWindowExW. ShowPageNumber comes last because
// it needs the label and both page buttons.
void OnCreate(HWND window, const CREATESTRUCTW& create) {
  auto* p = static_cast<Preview*>(create.lpCreateParams);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(p));
  Child(window, L"BUTTON", LoadWideString(IDS_PRINT_PREVIOUS), BS_PUSHBUTTON | WS_TABSTOP,
        kPreviousButton);
  Child(window, L"BUTTON", LoadWideString(IDS_PRINT_NEXT), BS_PUSHBUTTON | WS_TABSTOP, kNextButton);
  Child(window, L"BUTTON", LoadWideString(IDS_PRINT_CLOSE), BS_DEFPUSHBUTTON | WS_TABSTOP,
        kCloseButton);
  p->label = Child(window, L"STATIC", L"", SS_LEFT, -1);
  ShowPageNumber(window, *p);
}

// Previous sits at x 12, Next at 128 and the label at 256; Close keeps to the right edge, at width
// - 122.
void OnSize(HWND window, int width) {
  const int y = (kBar - kButtonHeight) / 2;
  for (int id : {kPreviousButton, kNextButton, kCloseButton}) {
    const int x = id == kCloseButton ? width - kGap - kButtonWidth : kGap + (id - kPreviousButton) * (kButtonWidth + 6);
    MoveWindow(GetDlgItem(window, id), x, y, kButtonWidth, kButtonHeight, TRUE);
  }
  if (Preview* p = PreviewOf(window))
    MoveWindow(p->label, kGap + 2 * (kButtonWidth + 6) + kGap, y + 5, 160, kButtonHeight - 5, TRUE);
  InvalidateRect(window, nullptr, FALSE);
}

// The page drawn at the window's scale: its printable area in the preview's pixels, at the
// resolution that makes it as large as the paper's.
void OnPaint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  // A minimised window, or one no taller than the bar, has no room for a page and is only
  // validated.
  if (Preview* p = PreviewOf(window); p != nullptr && client.right > 0 && client.bottom > kBar) {
    // The page is composed in a memory bitmap and copied in one go, so turning pages or resizing
    // doesn't flicker.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    FillRect(memory, &client, GetSysColorBrush(COLOR_APPWORKSPACE));
    const RECT page = PageRect(client, p->paper);
    FillRect(memory, &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const int w = page.right - page.left;
    // The resolution shrinks by the same ratio as the width, so what is measured in inches keeps
    // its proportion to the page. With w 664 for paper 2479 wide at 300 dpi it is 300 * 664 / 2479
    // = 80.
    const PageArea area{w, page.bottom - page.top, std::max(1, p->paper.dpiX * w / p->paper.width),
                        std::max(1, p->paper.dpiY * w / p->paper.width)};
    // Page coordinates start at 0, 0, so the origin moves to the page's corner. It must go back
    // before BitBlt, whose source coordinates pass through the same mapping.
    SetViewportOrgEx(memory, page.left, page.top, nullptr);
    DrawPrintPage(memory, p->source, area, p->page);
    SetViewportOrgEx(memory, 0, 0, nullptr);
    BitBlt(dc, 0, kBar, client.right, client.bottom - kBar, memory, 0, kBar, SRCCOPY);
    // The bitmap has to leave the context before it can be deleted.
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
  }
  EndPaint(window, &ps);
}

// Stops at the first and last page instead of wrapping round. The clamp needs pages to be at least
// 1.
void Turn(HWND window, int by) {
  Preview* p = PreviewOf(window);
  if (p == nullptr) return;
  p->page = std::clamp(p->page + by, 0, p->pages - 1);
  ShowPageNumber(window, *p);
}

// True when the key was used; other keys go on to DefWindowProcW.
bool OnKeyDown(HWND window, UINT key) {
  switch (key) {
    case VK_NEXT:
    case VK_RIGHT: Turn(window, 1); return true;
    case VK_PRIOR:
    case VK_LEFT: Turn(window, -1); return true;
    case VK_ESCAPE: DestroyWindow(window); return true;
    default: return false;
  }
}

void OnCommand(HWND window, int id) {
  switch (id) {
    case kPreviousButton: Turn(window, -1); break;
    case kNextButton: Turn(window, 1); break;
    case kCloseButton:
    case IDCANCEL: DestroyWindow(window); break;
    default: break;
  }
}

LRESULT CALLBACK PreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(window, *reinterpret_cast<CREATESTRUCTW*>(lParam)); return 0;
    case WM_SIZE: OnSize(window, LOWORD(lParam)); return 0;
    // Claims the background is erased, so no blank frame shows before OnPaint draws.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_KEYDOWN:
      if (OnKeyDown(window, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return 0;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The class outlives the window, so a second preview finds it registered and returns early.
void RegisterPreviewClass() {
  WNDCLASSW wc{};
  if (GetClassInfoW(GetModuleHandleW(nullptr), kPrintPreviewClassW, &wc)) return;
  wc.lpfnWndProc = PreviewProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = kPrintPreviewClassW;
  RegisterClassW(&wc);
}

// Zero measures are refused because PageRect and OnPaint divide by them. The printer's context is
// closed on return, so none is held while the preview is open.
PageArea Paper() {
  const PrinterContext printer = OpenPrinter();
  if (printer.dc() != nullptr) {
    const PageArea area = PageAreaOf(printer.dc());
    if (area.width > 0 && area.height > 0 && area.dpiX > 0 && area.dpiY > 0) return area;
  }
  return {2479, 3508, 300, 300};
}

}  // namespace

void ShowPrintPreview(HWND owner, const PrintSource& source) {
  RegisterPreviewClass();
  Preview preview{source, Paper(), 0, PrintPageCount(source.choices), nullptr};
  RECT beside{};
  GetWindowRect(owner, &beside);
  // Nine tenths of a maximised window's height, but at least 480, and three quarters of that as
  // width: 1040 gives 936 x 702.
  const int height = std::max(480, GetSystemMetrics(SM_CYMAXIMIZED) * 9 / 10);
  HWND window = CreateWindowExW(0, kPrintPreviewClassW, LoadWideString(IDS_PRINT_PREVIEW).c_str(),
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE, beside.left, 0, height * 3 / 4,
                                height, owner, nullptr, GetModuleHandleW(nullptr), &preview);
  if (window == nullptr) return;
  // Disabled only once the window exists, so the early return above can't leave the owner locked.
  EnableWindow(owner, FALSE);
  MSG msg;
  // A nested message loop makes the call modal: Close and Esc destroy the window, and IsWindow
  // then ends the loop.
  while (IsWindow(window)) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that ends the program
      break;
    }
    if (got < 0) break;
    if (msg.hwnd != window && msg.message == WM_KEYDOWN && IsChild(window, msg.hwnd))
      msg.hwnd = window;  // the page keys work while a button has the focus
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // Still alive only when the loop ended on WM_QUIT or an error. It must go before `preview`, to
  // which it points, leaves scope.
  if (IsWindow(window)) DestroyWindow(window);
  EnableWindow(owner, TRUE);
  // The window went while its owner was disabled, so activation may have passed elsewhere and is
  // brought back here.
  SetActiveWindow(owner);
}

}  // namespace mirt
