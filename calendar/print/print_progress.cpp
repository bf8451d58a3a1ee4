/*
 * Keeps a print job cancellable on the thread that prints, by handling waiting messages between
 * steps of the job. The constructor resets the shared flag, builds a hidden window, disables the
 * owner and installs the abort procedure, so the object must exist before StartDoc. The window
 * procedure only raises the flag; Cancelled handles the queue and reports it, both for the job's
 * loop and for the system through AbortProc. The destructor gives the owner back and removes the
 * window.
 */
#include "calendar/print/print_progress.h"

#include <cwchar>
#include <string>

#include "calendar/base/resource_text.h"
#include "family/win32/family_messages.h"
#include "resources/text_ids.h"

namespace mirt {
namespace {

constexpr int kLabel = 101;
constexpr DWORD kShowAfterMs = 300;
constexpr int kWidth = 300, kHeight = 120, kButtonWidth = 90, kButtonHeight = 26;

// The job that prints now: one at a time, on the calendar's thread.
bool g_cancelled = false;
// Lets AbortProc, which gets no pointer of its own, reach the running job's object; null between
// jobs.
PrintProgress* g_current = nullptr;

LRESULT CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) g_cancelled = true;
      return 0;
    case WM_CLOSE: g_cancelled = true; return 0;  // closing it cancels; the job destroys it
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

// FALSE tells the system to end the job. Asking through Cancelled also handles the waiting
// messages, so Cancel works while the system spools.
BOOL CALLBACK AbortProc(HDC, int) { return g_current == nullptr || !g_current->Cancelled(); }

void RegisterProgressClass() {
  WNDCLASSW wc{};
  if (GetClassInfoW(GetModuleHandleW(nullptr), kPrintProgressClassW, &wc)) return;
  wc.lpfnWndProc = ProgressProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kPrintProgressClassW;
  RegisterClassW(&wc);
}

HWND Child(HWND parent, const wchar_t* cls, const std::wstring& text, DWORD style, int id, RECT at) {
  HWND child = CreateWindowExW(0, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                               at.right - at.left, at.bottom - at.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  return child;
}

}  // namespace

PrintProgress::PrintProgress(HWND owner, HDC printer, int pages) : owner_(owner), pages_(pages) {
  g_cancelled = false;
  g_current = this;
  RegisterProgressClass();
  RECT beside{};
  GetWindowRect(owner, &beside);
  // Created without WS_VISIBLE; ShowPage shows it later.
  window_ = CreateWindowExW(WS_EX_DLGMODALFRAME, kPrintProgressClassW,
                            LoadWideString(IDS_PRINT_CAPTION).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                            beside.left, beside.top, kWidth, kHeight, owner, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  // Printing goes on without the window if it can't be created: ShowPage then does nothing, and
  // Esc still cancels.
  if (window_ != nullptr) {
    RECT client{};
    GetClientRect(window_, &client);
    label_ = Child(window_, L"STATIC", L"", SS_CENTER, kLabel, {8, 14, client.right - 8, 34});
    const int left = (client.right - kButtonWidth) / 2;
    // With IDCANCEL as its id, the button's click arrives as the WM_COMMAND that ProgressProc
    // waits for.
    Child(window_, L"BUTTON", LoadWideString(IDS_PRINT_STOP), WS_TABSTOP | BS_DEFPUSHBUTTON, IDCANCEL,
          {left, client.bottom - kButtonHeight - 12, left + kButtonWidth, client.bottom - 12});
  }
  started_ = GetTickCount();
  // EnableWindow returns nonzero when the window was already disabled, hence the negation. An
  // owner disabled beforehand stays so afterwards.
  ownerWasEnabled_ = !EnableWindow(owner_, FALSE);
  SetAbortProc(printer, AbortProc);
}

// The owner is enabled before the window goes, so that it can take the activation back.
PrintProgress::~PrintProgress() {
  if (ownerWasEnabled_) EnableWindow(owner_, TRUE);
  if (window_ != nullptr) DestroyWindow(window_);
  SetActiveWindow(owner_);
  g_current = nullptr;
}

void PrintProgress::ShowPage(int page) {
  if (label_ == nullptr) return;
  // A short job ends before the window would be read; it shows once printing takes a while.
  if (!IsWindowVisible(window_) && GetTickCount() - started_ >= kShowAfterMs) {
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
  }
  wchar_t text[128];
  std::swprintf(text, 128, LoadWideString(IDS_PRINT_PRINTING).c_str(), page + 1, pages_);
  SetWindowTextW(label_, text);
  // Paints at once, since no messages are handled while the page is being drawn.
  UpdateWindow(label_);
}

bool PrintProgress::Cancelled() {
  MSG msg;
  // Stops at the first sign of a cancel and leaves the remaining messages to the next loop. The
  // flag stays set until another job starts.
  while (!g_cancelled && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that ends the program
      g_cancelled = true;
      break;
    }
    // Tested ahead of IsDialogMessageW, so Esc cancels whichever window of the thread has the
    // focus.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      g_cancelled = true;
      break;
    }
    // A message it reports as processed must not be dispatched a second time.
    if (window_ != nullptr && IsDialogMessageW(window_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return g_cancelled;
}

}  // namespace mirt
