// The import and its undo with Mirt.exe as a process, as a user meets them: the system
// menu's import through the open-file dialog, the question before more than 20 entries
// (No writes nothing, Yes imports), the marks following, then 取り込みを元に戻す from the
// system menu by its key: every file back byte for byte, the marks as before, the entry
// greyed before the import and after the undo; and after Pelk's save on an imported day,
// the undo keeps Pelk's line and says so.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "family/win32/family_messages.h"
#include "resources/resource_ids.h"
#include "tests/calendar/window/calendar_process.h"
#include "tests/calendar/window/painted_month.h"
#include "tests/editors/editor_process.h"

namespace mirt::test {
namespace {

constexpr wchar_t kUndoTitle[] = L"取り込みを元に戻す";
constexpr wchar_t kJumpTitle[] = L"指定日へｼﾞｬﾝﾌﾟ";

std::wstring Title(HWND window) {
  wchar_t text[128] = {};
  GetWindowTextW(window, text, 128);
  return text;
}

std::string Narrow(const std::wstring& text) {
  char out[4096] = {};
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out, sizeof out, nullptr, nullptr);
  return out;
}

// The visible windows of a class in the process.
std::vector<HWND> Visible(DWORD pid, const wchar_t* cls) {
  std::vector<HWND> out;
  for (HWND w = FindWindowW(cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == pid && IsWindowVisible(w)) out.push_back(w);
  }
  return out;
}

// A dialog or box of the process that `match` accepts, waiting for it; nullptr after 20 s.
template <typename F>
HWND WaitForDialog(DWORD pid, F match) {
  HWND found = nullptr;
  WaitUntil([&] {
    for (HWND w : Visible(pid, L"#32770"))
      if (match(w)) found = w;
    return found != nullptr;
  }, 20000);
  return found;
}

void Click(HWND dialog, int button) { PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0); }

class ImportUndo : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "another calendar is running"; }
  void TearDown() override {
    if (run.process.Started()) {
      run.process.Kill();
      run.process.Close();
    }
    StopTestClock();
  }
  DWORD Pid() const { return run.process.info.dwProcessId; }

  // Every file of the schedule folder with its bytes, but the undo's own record.
  std::map<std::string, std::string> Schedules(const ProgramFolder& folder) const {
    std::map<std::string, std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(folder.File("sch\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return files;
    do {
      const std::string name = found.cFileName;
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "MirtImport.und")
        files[name] = folder.Read("sch\\" + name);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return files;
  }

  // The import from the system menu: the file typed into the open-file dialog, then the
  // question read and answered (none for 20 entries or fewer: answer 0); after Yes, the
  // outcome box closed.
  std::wstring ImportAnswering(const std::string& file, int answer) {
    PostMessageW(run.window, WM_SYSCOMMAND, IDM_IMPORT, 0);
    HWND open = WaitForDialog(Pid(), [](HWND w) {
      return GetDlgItem(w, 0x47C) != nullptr || GetDlgItem(w, 0x480) != nullptr;
    });
    if (open == nullptr) return L"no open-file dialog";
    HWND name = GetDlgItem(open, 0x47C) != nullptr ? GetDlgItem(open, 0x47C) : GetDlgItem(open, 0x480);
    const std::wstring wide(file.begin(), file.end());
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    Click(open, IDOK);
    std::wstring text;
    if (answer != 0) {
      HWND question = WaitForDialog(Pid(), [](HWND w) {
        return BoxText(w).find(L"取り込みますか") != std::wstring::npos;
      });
      if (question == nullptr) return L"no question";
      text = BoxText(question);
      Click(question, answer);
      WaitUntil([&] { return !IsWindow(question); });
    }
    if (answer != IDNO) {
      HWND done = WaitForDialog(Pid(), [](HWND w) {
        return BoxText(w).find(L"取り込んだ予定") != std::wstring::npos;
      });
      if (done == nullptr) return L"no outcome";
      Click(done, IDOK);
      WaitUntil([&] { return !IsWindow(done); });
    }
    return text;
  }

  // Alt+Space as the system's menu key opens the menu, then U, then the jump command posted
  // behind whatever U posted: the title of the first dialog that comes, every one closed. A
  // greyed entry does nothing, so the jump dialog comes first.
  std::wstring FirstDialogAfterMenuKeyU() {
    PostMessageW(run.window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    if (!WaitUntil([&] { return !Visible(Pid(), L"#32768").empty(); })) return L"no menu";
    PostMessageW(run.window, WM_CHAR, 'u', 0);
    if (!WaitUntil([&] { return Visible(Pid(), L"#32768").empty(); }, 3000))
      PostMessageW(run.window, WM_KEYDOWN, VK_ESCAPE, 0);
    WaitUntil([&] { return Visible(Pid(), L"#32768").empty(); });
    PostMessageW(run.window, WM_SYSCOMMAND, IDM_JUMP, 0);
    std::wstring first;
    for (int shown = 0; shown < 2; ++shown) {
      HWND dialog = WaitForDialog(Pid(), [](HWND) { return true; });
      if (dialog == nullptr) break;
      const std::wstring title = Title(dialog);
      if (first.empty()) first = title;
      if (title == kUndoTitle) undoText = BoxText(dialog);
      Click(dialog, title == kJumpTitle ? IDCANCEL : IDOK);
      WaitUntil([&] { return !IsWindow(dialog); });
      if (title == kJumpTitle) break;
    }
    return first;
  }

  // A program folder on 10 June 2026 whose schedules live in "sch", with `entries` there.
  static void Prepare(const ProgramFolder& folder, const std::string& entries) {
    CreateDirectoryA(folder.File("sch").c_str(), nullptr);
    folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\nmiw=0\r\n[dir]\r\nschpath=" +
                                 folder.File("sch") + "\r\nbirpath=" + folder.File("sch") + "\r\n");
    folder.UseTestClock("2026-06-10");
    folder.Write("sch\\sch20266.cal", entries);
  }

  CalendarRun run;
  std::wstring undoText;
};

// An iCalendar file of `count` all-day events, "Imported N", five a day from 15 June 2026.
std::string EventsFrom15June(int count) {
  std::string ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  for (int i = 0; i < count; ++i)
    ics += "BEGIN:VEVENT\r\nUID:undo-" + std::to_string(i) + "@example.jp\r\nDTSTART;VALUE=DATE:202606" +
           std::to_string(15 + i / 5) + "\r\nSUMMARY:Imported " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
  return ics + "END:VCALENDAR\r\n";
}

TEST_F(ImportUndo, TheMenusImportAsksThenItsUndoFromTheMenuPutsEveryByteAndMarkBack) {
  ProgramFolder folder("import-undo");
  Prepare(folder, ":12\r\nmine\r\n:30\nLF line\n");
  folder.Write("from the phone.ics", EventsFrom15June(25));

  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  const ClientPixels before = SettledPaint(run.window);
  const auto bytes = Schedules(folder);
  // Nothing imported yet: the entry is greyed.
  EXPECT_EQ(Narrow(FirstDialogAfterMenuKeyU()), Narrow(kJumpTitle));

  std::wstring question = ImportAnswering(folder.File("from the phone.ics"), IDNO);
  EXPECT_NE(question.find(L"新しい予定 25件、更新する予定 0件、既にある予定 0件、取り込めない予定 0件。"),
            std::wstring::npos) << Narrow(question);
  EXPECT_NE(question.find(L"書き込む日は 5 日、2026年6月15日から2026年6月19日までです。"),
            std::wstring::npos) << Narrow(question);
  EXPECT_NE(question.find(L"25 行の予定を書き込みます。取り込みますか?"), std::wstring::npos);
  EXPECT_EQ(Schedules(folder), bytes);
  EXPECT_FALSE(GetFileAttributesA(folder.File("sch\\MirtImport.und").c_str()) != INVALID_FILE_ATTRIBUTES);

  question = ImportAnswering(folder.File("from the phone.ics"), IDYES);
  EXPECT_NE(question.find(L"25 行の予定を書き込みます。"), std::wstring::npos) << Narrow(question);
  EXPECT_NE(folder.Read("sch\\sch20266.cal").find(":19\r\nImported 20\r\n"), std::string::npos);
  // The marks of 15 to 19 June follow without any other step.
  EXPECT_TRUE(WaitUntil([&] { return !SamePixels(SettledPaint(run.window), before); }));

  EXPECT_EQ(Narrow(FirstDialogAfterMenuKeyU()), Narrow(kUndoTitle));
  EXPECT_EQ(Narrow(undoText), Narrow(L"2 個のファイルを取り込む前の内容に戻しました。"));
  EXPECT_EQ(Schedules(folder), bytes);
  EXPECT_TRUE(WaitUntil([&] { return SamePixels(SettledPaint(run.window), before); }));
  // Undone: greyed again.
  EXPECT_EQ(Narrow(FirstDialogAfterMenuKeyU()), Narrow(kJumpTitle));
  EXPECT_EQ(run.Close(), 0u);
}

TEST_F(ImportUndo, AfterPelksSaveOnAnImportedDayTheUndoKeepsPelksLineAndSaysSo) {
  ProgramFolder folder("import-undo-pelk");
  CopyFileA((BinDir() + "\\Pelk.EXE").c_str(), folder.File("Pelk.EXE").c_str(), FALSE);
  Prepare(folder, ":15\r\nmine\r\n");
  folder.Write("three.ics", EventsFrom15June(3));
  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  EXPECT_EQ(ImportAnswering(folder.File("three.ics"), 0), L"");
  ASSERT_EQ(folder.Read("sch\\sch20266.cal"), ":15\r\nmine\r\nImported 0\r\nImported 1\r\nImported 2\r\n");

  // 15 June chosen by the arrow keys, its schedule editor opened, a line added and saved.
  for (int i = 0; i < 5; ++i) PostMessageW(run.window, WM_KEYDOWN, VK_RIGHT, 0);
  PostMessageW(run.window, WM_COMMAND, IDM_SCHEDULE, 0);
  HWND editor = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    editor = FindWindowW(kScheduleEditorClassW, EditorTitle(1, 2026, 6, 15).c_str());
    return editor != nullptr && IsWindowVisible(editor);
  }, 20000));
  HWND text = GetDlgItem(editor, 100);
  const LRESULT end = SendMessageW(text, WM_GETTEXTLENGTH, 0, 0);
  SendMessageW(text, EM_SETSEL, end, end);
  Type(text, L"\rPelk line");
  PostMessageW(editor, WM_COMMAND, 1, 0);
  ASSERT_TRUE(WaitUntil([&] { return folder.Read("sch\\sch20266.cal").find("Pelk line") != std::string::npos; }))
      << folder.Read("sch\\sch20266.cal");
  PostMessageW(editor, WM_CLOSE, 0, 0);
  WaitUntil([&] { return !IsWindow(editor); });

  EXPECT_EQ(Narrow(FirstDialogAfterMenuKeyU()), Narrow(kUndoTitle));
  EXPECT_NE(undoText.find(L"1 個のファイルは取り込んだ後に変更されていたので、取り込んだ 3 行だけを取り除き、"
                          L"ほかの変更はそのまま残しました。"),
            std::wstring::npos) << Narrow(undoText);
  EXPECT_EQ(folder.Read("sch\\sch20266.cal"), ":15\r\nmine\r\nPelk line\r\n");
  EXPECT_FALSE(GetFileAttributesA(folder.File("sch\\MirtImport.led").c_str()) != INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(run.Close(), 0u);
}

}  // namespace
}  // namespace mirt::test
