// The keyboard around the editors, as a user types with the real Mirt.exe and Pelk.EXE:
// after the editor closes from its unsaved-text question the calendar still takes keys.
#include <gtest/gtest.h>

#include "family/win32/family_messages.h"
#include "tests/editors/editor_process.h"

namespace mirt::test {
namespace {

HWND WaitForClass(const char* cls) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = FindWindowA(cls, nullptr)) != nullptr && IsWindowVisible(found); });
  return found;
}

DWORD ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

int PublishedDay() { return SharedDay().selected.day; }

class EditorFocus : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "a calendar is running"; }
  void TearDown() override {
    for (HWND w = FindWindowA(kScheduleEditorClass, nullptr); w != nullptr;
         w = FindWindowA(kScheduleEditorClass, nullptr)) {
      HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ProcessOf(w));
      TerminateProcess(p, 1);
      WaitForSingleObject(p, 5000);
      CloseHandle(p);
    }
    if (calendar_.process.Started()) {
      calendar_.Close();
      calendar_.process.Close();
    }
  }
  CalendarRun calendar_;
};

TEST_F(EditorFocus, TheCalendarTakesKeysAfterTheEditorClosesFromItsQuestion) {
  EditorFolder folder("focus-after-editor", "2026-08-17");
  calendar_ = StartCalendar(folder, "2026/08/17");
  ASSERT_NE(calendar_.window, nullptr);
  struct Case {
    const char* what;
    WORD answer;  // the key that answers 保存しますか?
    int after;  // the day the arrow key selects then, from the 17th
  } cases[] = {{"no", 'N', 18}, {"yes", 'Y', 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Tab opens the day's menu, S its 予定(&S)... entry.
    PressKeys(calendar_.window, {}, VK_TAB);
    ASSERT_TRUE(WaitUntil([] { return FindWindowA("#32768", nullptr) != nullptr; }));
    PressKeysInFront({}, 'S');
    HWND editor = WaitForClass(kScheduleEditorClass);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == editor; }));
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ProcessOf(editor));
    TypeKeys(editor, L"draft");
    ASSERT_TRUE(WaitUntil([&] { return TextOf(GetDlgItem(editor, 100)) == L"draft"; }));
    PressKeysInFront({}, VK_ESCAPE);
    const Box box = WaitBox(ProcessOf(editor));
    ASSERT_NE(box.window, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box.window; }));
    PressKeysInFront({}, c.answer);
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    CloseHandle(process);
    // The calendar is in front again and the next key, typed without a click, reaches it.
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == calendar_.window; }));
    EXPECT_TRUE(WaitForFocus(calendar_.window, calendar_.window));
    PressKeysInFront({}, VK_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return PublishedDay() == c.after; }, 3000)) << PublishedDay();
  }
}

}  // namespace
}  // namespace mirt::test
