// The calendar's print command on a real print queue, as a user prints: Ctrl+P in the
// calendar window, Enter in the print dialog; the job of the kept choices (two months)
// goes to the default printer. Run by print_queue_test.sh, which starts a private cupsd
// with a cups-pdf queue, and checks the PDF; this program also writes the first page as
// the page drawing draws it, from a metafile made for the printer, for the script to
// compare the grid with.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <thread>

#include "calendar/base/app_globals.h"
#include "calendar/print/print_job.h"
#include "calendar/print/printer.h"
#include "drawing/print_page.h"
#include "engine/base/profile.h"
#include "family/win32/family_messages.h"
#include "resources/resource_ids.h"
#include "tests/calendar/window/in_process_calendar.h"
#include "tests/support/keyboard_input.h"

using namespace mirt;

namespace {

bool WaitFor(const auto& done, DWORD ms = 20000) {
  for (DWORD waited = 0; waited < ms; waited += 50) {
    if (done()) return true;
    test::InProcessCalendar::Pump();
    Sleep(50);
  }
  return done();
}

HWND FindPrintDialog() {
  HWND dialog = FindWindowW(L"#32770", L"印刷");
  return dialog != nullptr && IsWindowVisible(dialog) ? dialog : nullptr;
}

HWND WaitForPrintDialog() {
  HWND dialog = nullptr;
  for (int i = 0; i < 400 && dialog == nullptr; ++i, Sleep(50)) dialog = FindPrintDialog();
  return dialog;
}

// The first page as drawn for the printer, its printable area shrunk `by` times, as a
// binary PPM, with the area's offset on the paper and its resolution on the first line.
void WriteReference(const PrintSource& source, const char* path, int by) {
  PrinterContext printer = OpenPrinter();
  ASSERT_NE(printer.dc(), nullptr);
  const PageArea area = PageAreaOf(printer.dc());
  const RECT frame{0, 0, MulDiv(area.width, 2540, area.dpiX), MulDiv(area.height, 2540, area.dpiY)};
  HDC record = CreateEnhMetaFileW(printer.dc(), nullptr, &frame, nullptr);
  DrawPrintPage(record, source, area, 0);
  HENHMETAFILE metafile = CloseEnhMetaFile(record);
  const int w = area.width / by, h = area.height / by;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  PatBlt(memory, 0, 0, w, h, WHITENESS);
  const RECT target{0, 0, w, h};
  PlayEnhMetaFile(memory, metafile, &target);
  std::FILE* f = std::fopen(path, "wb");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "P6\n# %d %d %d %d\n%d %d\n255\n",
               GetDeviceCaps(printer.dc(), PHYSICALOFFSETX),
               GetDeviceCaps(printer.dc(), PHYSICALOFFSETY), area.dpiX, by, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = GetPixel(memory, x, y);
      const unsigned char rgb[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
      std::fwrite(rgb, 1, 3, f);
    }
  std::fclose(f);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  DeleteEnhMetaFile(metafile);
}

TEST(PrintQueue, CtrlPAndEnterPrintTheKeptMonthsOnTheDefaultQueue) {
  const char* queue = std::getenv("MIRT_PRINT_QUEUE");
  const char* reference = std::getenv("MIRT_PRINT_REFERENCE");
  if (queue == nullptr || reference == nullptr)
    GTEST_SKIP() << "run by print_queue_test.sh, which starts the print queue";
  test::InProcessCalendar calendar(
      "print queue", "[env]\r\ncdt=0\r\n[print]\r\nrange=1\r\nmonths=2\r\nlunar=1\r\n");
  ASSERT_NE(calendar.window(), nullptr);
  test::InProcessCalendar::Select(2026, 5, 13);
  std::wstring printer = PrinterName();
  ASSERT_EQ(printer, std::wstring(queue, queue + std::strlen(queue)));

  bool dialogSeen = false, dialogGone = false;
  std::atomic<bool> finished{false};
  std::thread user([&] {
    PressKeys(calendar.window(), {VK_CONTROL}, 'P');
    HWND dialog = WaitForPrintDialog();
    dialogSeen = dialog != nullptr;
    if (dialog != nullptr) {
      PressKeys(dialog, {}, VK_RETURN);
      for (int i = 0; i < 400 && IsWindow(dialog); ++i) Sleep(50);
      dialogGone = !IsWindow(dialog);
    }
    finished = true;
  });
  // The dialog and then the job run in this thread, inside the key's dispatch.
  WaitFor([&] { return finished.load(); }, 60000);
  user.join();
  EXPECT_TRUE(dialogSeen) << "Ctrl+P opened no print dialog";
  EXPECT_TRUE(dialogGone) << "Enter did not end the print dialog";
  EXPECT_EQ(FindWindowW(L"#32770", nullptr), nullptr) << "a message box is open";

  PrintSource source;
  source.views = Globals().views;
  source.choices = ReadPrintChoices(FileProfileStore(), Globals().views.path->calendarIni);
  EXPECT_EQ(source.choices.months, 2);
  source.shownYear = 2026;
  source.shownMonth = 5;
  WriteReference(source, reference, 6);
}

// A year of pages, cancelled from the window that shows the page going out: the job is
// aborted without a box and the calendar is usable again (the script checks that nothing
// was printed or stays queued).
TEST(PrintQueue, CancelWhilePrintingAbortsTheJob) {
  if (std::getenv("MIRT_PRINT_QUEUE") == nullptr || std::getenv("MIRT_PRINT_CANCEL") == nullptr)
    GTEST_SKIP() << "run by print_queue_test.sh";
  test::InProcessCalendar calendar("print cancel", "[env]\r\ncdt=0\r\n[print]\r\nrange=1\r\nmonths=12\r\n");
  ASSERT_NE(calendar.window(), nullptr);
  std::wstring button;
  bool boxSeen = false, progressGone = false;
  std::atomic<bool> finished{false};
  std::thread user([&] {
    HWND dialog = WaitForPrintDialog();
    if (dialog != nullptr) {
      PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
      HWND progress = nullptr;
      for (int i = 0; i < 4000 && progress == nullptr; ++i, Sleep(5)) {
        progress = FindWindowW(kPrintProgressClassW, nullptr);
        if (progress != nullptr && !IsWindowVisible(progress)) progress = nullptr;
      }
      if (progress != nullptr) {
        HWND stop = GetDlgItem(progress, IDCANCEL);
        wchar_t text[128] = {};
        GetWindowTextW(stop, text, 128);
        button = text;
        PostMessageW(stop, BM_CLICK, 0, 0);
        for (int i = 0; i < 400 && IsWindowVisible(progress); ++i) Sleep(50);
        progressGone = !IsWindowVisible(progress);
        for (int i = 0; i < 40 && !boxSeen; ++i, Sleep(50)) {
          HWND found = FindWindowW(L"#32770", nullptr);
          boxSeen = found != nullptr && IsWindowVisible(found);
          if (boxSeen) PostMessageW(found, WM_COMMAND, IDOK, 0);  // so the test ends either way
        }
      }
    }
    finished = true;
  });
  PostMessageW(calendar.window(), WM_SYSCOMMAND, IDM_PRINT, 0);
  WaitFor([&] { return finished.load(); }, 60000);
  user.join();
  EXPECT_EQ(button, L"中止");
  EXPECT_TRUE(progressGone) << "the printing window stayed after its cancel";
  EXPECT_FALSE(boxSeen) << "a cancel the user asked for is no failure to tell";
  EXPECT_TRUE(IsWindowEnabled(calendar.window())) << "the calendar stayed disabled";
}

// With the queue refusing jobs, printing tells the printer's name and the system's reason
// in one box and aborts the document, so nothing stays queued (the script checks that).
TEST(PrintQueue, ARefusedJobIsAbortedAndToldWithThePrinter) {
  const char* queue = std::getenv("MIRT_PRINT_QUEUE");
  if (queue == nullptr || std::getenv("MIRT_PRINT_REFUSED") == nullptr)
    GTEST_SKIP() << "run by print_queue_test.sh with the queue refusing jobs";
  test::InProcessCalendar calendar("print refused", "[env]\r\ncdt=0\r\n");
  ASSERT_NE(calendar.window(), nullptr);
  std::wstring boxText;
  std::atomic<bool> finished{false};
  std::thread user([&] {
    HWND dialog = WaitForPrintDialog();
    if (dialog != nullptr) {
      PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
      HWND box = nullptr;
      for (int i = 0; i < 400 && box == nullptr; ++i, Sleep(50)) {
        HWND found = FindWindowW(L"#32770", nullptr);
        if (found != nullptr && found != dialog && IsWindowVisible(found)) box = found;
      }
      if (box != nullptr) {
        wchar_t text[512] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 512);
        boxText = text;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
      }
    }
    finished = true;
  });
  PostMessageW(calendar.window(), WM_SYSCOMMAND, IDM_PRINT, 0);
  WaitFor([&] { return finished.load(); }, 60000);
  user.join();
  const std::wstring expected =
      L"印刷できませんでした。プリンタ: " + std::wstring(queue, queue + std::strlen(queue));
  EXPECT_EQ(boxText.substr(0, expected.size()), expected) << "the box names the printer";
  EXPECT_GT(boxText.size(), expected.size() + 2) << "and gives the system's reason";
}

}  // namespace
