// Driving MirtCust.EXE from a test.
#include "tests/customiser/customiser_process.h"

#include <commctrl.h>
#include <prsht.h>

#include "family/sections_layout.h"

namespace mirt::test {

// Copies the customiser with its colour and scheme files into a program folder, starts it there
// and works its property sheet through window messages from the test's own process.
// StartCustomiser finds the sheet by its title and keeps the handle in a CustomiserRun, which is
// null when the sheet never showed, so tests check it before using the other methods. Page gives
// the window of one page, and SetText, SetComboText, Click and Select then act on its controls.
// What came of it is read back from the named sections and from the screen.
ProgramFolder CustomiserFolder(const std::string& name) {
  ProgramFolder folder(name);
  const std::string bin = BinDir();
  for (const char* file : {"MirtCust.EXE", "Standard.col", "Dark.col", "HighContrast.col",
                           "Standard.scl", "Dark.scl", "HighContrast.scl"})
    CopyFileA((bin + "\\" + file).c_str(), folder.File(file).c_str(), FALSE);
  return folder;
}

HWND WaitForSheet(const wchar_t* title, DWORD ms) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = FindWindowW(L"#32770", title)) != nullptr && IsWindowVisible(found); },
            ms);
  return found;
}

HWND WaitForBoxBeside(HWND sheet, DWORD ms) {
  DWORD pid = 0;
  GetWindowThreadProcessId(sheet, &pid);
  HWND found = nullptr;
  // The class is shared by dialogs of any program, so the process id picks out the right one, and
  // the sheet itself has to be skipped because it has the same class and process.
  WaitUntil(
      [&] {
        for (HWND w = FindWindowW(L"#32770", nullptr); w; w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
          DWORD owner = 0;
          GetWindowThreadProcessId(w, &owner);
          if (owner == pid && w != sheet && IsWindowVisible(w)) {
            found = w;
            return true;
          }
        }
        return false;
      },
      ms);
  return found;
}

HANDLE ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid);
}

HWND CustomiserRun::Page(int index) const {
  // Sent, not posted: the page has been switched before its window is asked for. A sheet creates a
  // page's window when the page is first shown, so a page must be visited before its controls can
  // be reached.
  SendMessageW(sheet, PSM_SETCURSEL, index, 0);
  return reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// Posted because a press may open a message box, and a sent message would not return until that
// box was closed.
void CustomiserRun::Press(int button) const { PostMessageW(sheet, PSM_PRESSBUTTON, button, 0); }

std::wstring CustomiserRun::RefusalAtApply() const {
  Press(PSBTN_APPLYNOW);
  HWND box = WaitForBoxBeside(sheet);
  if (box == nullptr) return L"";
  // Read before the box is closed, since the control goes with it.
  const std::wstring said = TextOf(GetDlgItem(box, 0xFFFF));
  SendMessageW(box, WM_COMMAND, IDOK, 0);
  return said;
}

bool CustomiserRun::Finish(int button) {
  Press(button);
  // False when the sheet is still open after ten seconds, for instance because a value was
  // refused.
  const bool ended = process.WaitExit(10000) != STILL_ACTIVE;
  process.Close();
  return ended;
}

CustomiserRun StartCustomiser(const ProgramFolder& folder, int page, bool moveAside) {
  CustomiserRun c;
  c.process = StartProgram(folder.File("MirtCust.EXE"), std::to_string(page), folder.dir);
  if (c.process.Started())
    c.sheet = WaitForSheet(page == 1 ? L"ｵﾌﾟｼｮﾝ(一覧)" : L"ｵﾌﾟｼｮﾝ(ｶﾚﾝﾀﾞｰ)");
  // Out of the calendar's way, so the screen shows the calendar.
  if (c.sheet && moveAside) SetWindowPos(c.sheet, nullptr, 640, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return c;
}

void SetText(HWND page, int id, const std::wstring& text) {
  SendMessageW(GetDlgItem(page, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void SetComboText(HWND page, int id, const std::wstring& text) {
  // The typed part of a combo box is a child window of class Edit.
  HWND edit = FindWindowExW(GetDlgItem(page, id), nullptr, L"Edit", nullptr);
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND page, int id) { SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0); }

void Select(HWND page, int id, int index) {
  HWND combo = GetDlgItem(page, id);
  // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand; without it the page
  // would not learn of the choice.
  SendMessageW(combo, CB_SETCURSEL, index, 0);
  SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = L"";
  // The system carries WM_GETTEXT across processes, which GetWindowTextW does not do for another
  // program's control.
  SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return text;
}

ClientPixels ScreenPixelsOf(HWND window) {
  ClientPixels shot;
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  shot.width = client.right;
  shot.height = client.bottom;
  HDC screen = GetDC(nullptr);
  shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = shot.width;
  // A negative height makes the rows run from the top down, so pixel i is at row i / width.
  info.bmiHeader.biHeight = -shot.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  // Copied from the screen, so whatever covers the window is in the shot.
  BitBlt(memory, 0, 0, shot.width, shot.height, screen, origin.x, origin.y, SRCCOPY);
  // GDI may still hold the copy in its batch; it has to be done before the bits are read directly.
  GdiFlush();
  if (bits) {
    const auto* p = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) shot.pixels[i] = p[i] & 0xFFFFFF;
  }
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return shot;
}

std::string SectionBytes(int section) {
  HANDLE h = OpenFileMappingA(FILE_MAP_READ, FALSE, kSectionNames[section]);
  if (h == nullptr) return {};
  std::string bytes;
  if (auto* view = static_cast<const char*>(MapViewOfFile(h, FILE_MAP_READ, 0, 0, 0))) {
    // A view covers whole memory pages, so the length comes from the table of sizes. The copy
    // stays as it was when the section changes later.
    bytes.assign(view, kSectionSizes[section]);
    UnmapViewOfFile(view);
  }
  CloseHandle(h);
  return bytes;
}

}  // namespace mirt::test
