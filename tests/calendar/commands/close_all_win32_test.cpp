// Closing across processes with the real Mirt.exe: the standard close ends only its own
// calendar; "close all" ends every calendar and the schedule and birthday editors, and
// leaves the list window to the calendar that opened it.
#include <gtest/gtest.h>
#include <windows.h>

#include "calendar/commands/dispatch.h"
#include "command_test_support.h"
#include "family/win32/family_messages.h"

namespace {

using namespace mirt_test;

class Process {
 public:
  Process(const fs::path& program, const std::wstring& arguments) {
    // The quotes keep a program path with blanks in one piece. The line is a writable string
    // because CreateProcessW may modify the buffer it is given.
    std::wstring line = L"\"" + program.wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              program.parent_path().wstring().c_str(), &startup, &info_) != 0;
  }
  ~Process() {
    if (!started_) return;
    if (Running()) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  // After a failed start the handle is null and the wait fails, so both Running and Ends answer
  // false.
  bool Running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
  bool Ends() const { return WaitForSingleObject(info_.hProcess, 10000) == WAIT_OBJECT_0; }
  // The process's first top-level window of the class, once it is there.
  HWND Window(const wchar_t* className) const {
    HWND found = nullptr;
    WaitUntil([&] {
      const std::vector<HWND> windows = WindowsOfClass(className, info_.dwProcessId);
      found = windows.empty() ? nullptr : windows.front();
      return found != nullptr;
    });
    return found;
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION info_{};
};

TEST(CloseAllWin32, StandardCloseEndsOneCalendarAndCloseAllEndsTheFamilyButTheList) {
  // Declared before the processes, so it is destroyed after them and the folder is removed only
  // once their destructors have run.
  FixtureFolder folder("mirt close all");
  for (const char* name : {"Mirt.exe", "MIRTCORE.dll", "Holiday.Dat"}) {
    fs::copy_file(OwnDirectory() / name, folder.Path() / name);
  }
  folder.Write("Mirt.ini", "[env]\r\nsav=0\r\ncdt=0\r\n");
  const fs::path standIn = folder.StandIn("standin.exe");
  const fs::path calendar = folder.Path() / "Mirt.exe";

  Process first(calendar, L"");
  HWND firstWindow = first.Window(mirt::kCalendarClassW);
  ASSERT_NE(firstWindow, nullptr);
  Process second(calendar, L"");
  HWND secondWindow = second.Window(mirt::kCalendarClassW);
  ASSERT_NE(secondWindow, nullptr);
  Process editor(standIn, L"--window Pelk");
  Process birthdays(standIn, L"--window Dovn");
  Process list(standIn, L"--window Quib");
  ASSERT_NE(editor.Window(mirt::kScheduleEditorClassW), nullptr);
  ASSERT_NE(birthdays.Window(mirt::kBirthdayEditorClassW), nullptr);
  HWND listWindow = list.Window(mirt::kListClassW);
  ASSERT_NE(listWindow, nullptr);

  PostMessageW(secondWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(second.Ends());
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(editor.Running());
  EXPECT_TRUE(birthdays.Running());

  PostMessageW(firstWindow, WM_SYSCOMMAND, IDM_CLOSE_ALL, 0);
  EXPECT_TRUE(editor.Ends());
  EXPECT_TRUE(birthdays.Ends());
  EXPECT_TRUE(first.Ends());
  EXPECT_TRUE(list.Running());
  EXPECT_TRUE(IsWindow(listWindow));
  // Ends the list process in the ordinary way, which also shows that its window still answered
  // messages after the close-all command.
  PostMessageW(listWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(list.Ends());
}

}  // namespace
