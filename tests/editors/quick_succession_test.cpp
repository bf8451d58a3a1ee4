// The real Mirt.exe with editors and the customiser started from it and closed again in
// quick succession, each started right after the last was told to close: every one opens
// (a closed editor's window, hidden while its program ends, is not taken for an open one)
// and the calendar stays running and on the screen through it all.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "resources/resource_ids.h"
#include "tests/editors/editor_process.h"

namespace mirt::test {
namespace {

// Another program's window of the class, visible; null when there is none yet.
HWND VisibleWindow(const wchar_t* cls) {
  for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w != nullptr;
       w = FindWindowExW(nullptr, w, cls, nullptr))
    if (IsWindowVisible(w)) return w;
  return nullptr;
}

TEST(EditorsInQuickSuccession, TheCalendarOutlivesEditorsStartedAndClosedOneAfterAnother) {
  ASSERT_FALSE(SectionsExist()) << "a calendar is running";
  EditorFolder folder("succession", "2026-08-17");
  for (const char* file : {"MirtCust.EXE"})
    CopyFileA((BinDir() + "\\" + file).c_str(), folder.File(file).c_str(), FALSE);
  CalendarRun calendar = StartCalendar(folder);
  // A failed step leaves nothing running behind it.
  struct EndAll {
    CalendarRun& calendar;
    ~EndAll() {
      for (const wchar_t* cls : {L"Pelk", L"Dovn"})
        for (HWND w = FindWindowW(cls, nullptr); w != nullptr; w = FindWindowW(cls, nullptr)) {
          DWORD pid = 0;
          GetWindowThreadProcessId(w, &pid);
          HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
          if (p == nullptr) break;
          TerminateProcess(p, 1);
          WaitForSingleObject(p, 5000);
          CloseHandle(p);
        }
      if (calendar.process.Started() && calendar.process.WaitExit(0) == STILL_ACTIVE)
        calendar.process.Kill();
      calendar.process.Close();
    }
  } endAll{calendar};
  ASSERT_NE(calendar.window, nullptr);
  // A reader busy with the files meanwhile, as under load.
  std::atomic<bool> busy{true};
  std::thread load([&] {
    while (busy) {
      folder.Read("Mirt.ini");
      Sleep(0);
    }
  });
  struct Join {
    std::atomic<bool>& busy;
    std::thread& load;
    ~Join() {
      busy = false;
      if (load.joinable()) load.join();
    }
  } join{busy, load};
  struct Case {
    UINT message;
    int command;
    const wchar_t* cls;
  } const steps[] = {{WM_COMMAND, IDM_SCHEDULE, L"Pelk"},
                     {WM_COMMAND, IDM_BIRTHDAY, L"Dovn"},
                     {WM_SYSCOMMAND, IDM_OPTIONS, L"#32770"}};  // the customiser's sheet
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const Case& step = steps[round % 3];
    PostMessageW(calendar.window, step.message, step.command, 0);
    HWND opened = nullptr;
    // Not the window of the editor closed before, which may linger hidden while it ends.
    ASSERT_TRUE(WaitUntil([&] { return (opened = VisibleWindow(step.cls)) != nullptr; }, 20000));
    // Closed, and the next one started at once, before this one has ended.
    if (step.command == IDM_OPTIONS)
      PostMessageW(opened, WM_COMMAND, IDCANCEL, 0);
    else
      PostMessageW(opened, WM_CLOSE, 0, 0);
    EXPECT_EQ(calendar.process.WaitExit(0), static_cast<DWORD>(STILL_ACTIVE));
  }
  // The calendar vanished once about two seconds after such a start: wait past that.
  Sleep(3000);
  EXPECT_EQ(calendar.process.WaitExit(0), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_TRUE(IsWindow(calendar.window));
  EXPECT_TRUE(IsWindowVisible(calendar.window));
  EXPECT_FALSE(IsIconic(calendar.window));
  for (const wchar_t* cls : {L"Pelk", L"Dovn"})
    EXPECT_TRUE(WaitUntil([&] { return VisibleWindow(cls) == nullptr; }, 10000)) << cls;
  EXPECT_EQ(calendar.Close(), 0u);
  // The customiser's sheets end with their program.
  EXPECT_TRUE(WaitUntil([&] { return VisibleWindow(L"#32770") == nullptr; }, 10000));
}

}  // namespace
}  // namespace mirt::test
