// Pelk.EXE under Wine without a calendar: it opens on today of the test clock for its kind,
// takes typing in control 100 and Ctrl+S, and the file holds exactly the expected bytes;
// refusals, the conflict question, two editors on one file, an unwritable file, the close
// question and odd command lines and settings.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <thread>

#include "engine/mirtcore.h"
#include "family/win32/wide_text.h"
#include "tests/editors/editor_process.h"

namespace mirt::test {
namespace {

constexpr int kEntries = 100;
// 会議 10:00
const std::wstring kMeeting = L"\x4F1A\x8B70 10:00";

class ScheduleEditor : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "a calendar is running"; }
  void TearDown() override {
    for (EditorRun& run : runs_) {
      if (run.process.Started() && run.process.WaitExit(0) == STILL_ACTIVE) run.process.Kill();
      run.process.Close();
    }
  }
  EditorRun& Start(const ProgramFolder& folder, const std::string& arguments,
                   const std::string& exe = "Pelk.EXE") {
    runs_.push_back(StartEditor(folder, exe, arguments));
    return runs_.back();
  }
  // Closes the editor as its close button does; the exit code.
  DWORD CloseEditor(EditorRun& run) {
    PostMessageW(run.window, WM_CLOSE, 0, 0);
    return run.process.WaitExit(10000);
  }
  std::deque<EditorRun> runs_;  // references stay valid as runs are added
};

TEST_F(ScheduleEditor, EveryKindSavesItsBlockIntoItsFile) {
  // 2026-08-17 is a Monday: day 17, weekday 1.
  struct Case {
    int kind;
    const char* file;
    std::string before;
    std::string after;
  } cases[] = {
      {1, "sch20268.cal", ":3\r\nA\r\n:20\r\nB\r\n", ":3\r\nA\r\n:17\r\n#\r\n:20\r\nB\r\n"},
      {2, "schyear8.cal", "", ":17\r\n#\r\n"},
      {3, "schedule.cal", ":17\r\nold\r\n:20\r\nB\r\n", ":17\r\nold\r\n#\r\n:20\r\nB\r\n"},
      {4, "schedulw.cal", ":0\r\nA\r\n:3\r\nB\r\n", ":0\r\nA\r\n:1\r\n#\r\n:3\r\nB\r\n"},
      {5, "schedulf.cal", ":31\r\nZ\r\n", ":17\r\n#\r\n:31\r\nZ\r\n"},
      {6, "schedull.cal", "memo\r\n:9\r\nA", "memo\r\n:9\r\nA\r\n:17\r\n#\r\n"},
  };
  EditorFolder folder("kinds", "2026-08-17");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    if (!c.before.empty()) folder.Write(c.file, c.before);
    EditorRun& run = Start(folder, std::to_string(c.kind));
    ASSERT_NE(run.window, nullptr);
    EXPECT_EQ(TextOf(run.window), EditorTitle(c.kind, 2026, 8, 17));
    HWND entries = run.Control(kEntries);
    ASSERT_NE(entries, nullptr);
    // The end of the block's text, then a new line with the meeting.
    SendMessageW(entries, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    if (!c.before.empty() && c.kind == 3) Type(entries, L"\r");
    Type(entries, kMeeting);
    PressKeys(run.window, {VK_CONTROL}, 'S');
    std::string expected = c.after;
    expected.replace(expected.find('#'), 1, Sjis(kMeeting));
    EXPECT_TRUE(WaitForBytes(folder, c.file, expected)) << folder.Read(c.file);
    EXPECT_EQ(CloseEditor(run), 0u);
  }
}

TEST_F(ScheduleEditor, RemovalAndOddFilesKeepEveryOtherByte) {
  struct Case {
    const char* what;
    std::string before;
    std::wstring shown;   // the block as the editor shows it
    bool clear;           // the user deletes the whole text
    std::wstring typed;   // then types this at the end
    std::string after;
  } cases[] = {
      {"removing the last entry removes the day", ":3\r\nA\r\n:17\r\nX\r\n", L"X", true, L"",
       ":3\r\nA\r\n"},
      // The readers stop at :25 and never show the later :17: the editor shows it and the
      // save moves it where they look, rather than writing the day a second time.
      {"lines before the first day line and blocks out of order",
       "note\r\n\r\n:25\r\nZ\r\n:17\r\nhidden\r\n:2\r\nB\r\n", L"hidden", false, L"\rnew",
       "note\r\n\r\n:17\r\nhidden\r\nnew\r\n:25\r\nZ\r\n:2\r\nB\r\n"},
      {"an LF-only file stays LF-only, no line end at the end", ":17\nA\n:18\nB", L"A", false,
       L"\rC", ":17\nA\nC\n:18\nB"},
  };
  EditorFolder folder("odd-files", "2026-08-17");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("sch20268.cal", c.before);
    EditorRun& run = Start(folder, "1");
    ASSERT_NE(run.window, nullptr);
    HWND entries = run.Control(kEntries);
    EXPECT_EQ(TextOf(entries), c.shown);
    if (c.clear) {
      SendMessageW(entries, EM_SETSEL, 0, -1);
      Type(entries, L"\b");
    }
    SendMessageW(entries, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    Type(entries, c.typed);
    PressKeys(run.window, {VK_CONTROL}, 'S');
    EXPECT_TRUE(WaitForBytes(folder, "sch20268.cal", c.after)) << folder.Read("sch20268.cal");
    EXPECT_EQ(CloseEditor(run), 0u);
  }
}

TEST_F(ScheduleEditor, LinesLeftAloneKeepTheirBytesAndOddBytesShow) {
  using namespace std::string_literals;
  const std::string longLine(5000, 'x');
  const std::string before = ":3\r\nA\r\n:17\r\nfo\0o\r\na\x81\r\n"s + longLine +
                             "\r\n\x89\xEF\x8B\x63\r\n:18\r\nB\r\n";
  EditorFolder folder("byte-keeping", "2026-08-17");
  folder.Write("sch20268.cal", before);
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  HWND entries = run.Control(kEntries);
  // The NUL and the lone lead byte show as U+FFFD; the long line in the readers' pieces.
  const std::wstring shown = TextOf(entries);
  EXPECT_EQ(shown.rfind(L"fo\xFFFDo\r\na\xFFFD\r\n" + std::wstring(2047, L'x') + L"\r\n", 0), 0u);
  EXPECT_EQ(shown.substr(shown.size() - 4), L"\r\n\x4F1A\x8B70");  // ...会議
  SendMessageW(entries, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
  Type(entries, L"\r" + kMeeting);
  PressKeys(run.window, {VK_CONTROL}, 'S');
  const std::string after = ":3\r\nA\r\n:17\r\nfo\0o\r\na\x81\r\n"s + longLine +
                            "\r\n\x89\xEF\x8B\x63\r\n" + Sjis(kMeeting) + "\r\n:18\r\nB\r\n";
  EXPECT_TRUE(WaitForBytes(folder, "sch20268.cal", after)) << folder.Read("sch20268.cal");
  if (Box box = WaitBox(run.Pid(), 0); box.window != nullptr) {
    ADD_FAILURE() << Sjis(box.text);
    Answer(box, IDOK);
  }
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, AWaveDashAsInputMethodsGiveItSavesAsShiftJis8160) {
  EditorFolder folder("wave-dash", "2026-08-17");
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  // 10:00〜12:00 with U+301C, which code page 932 writes as 81 60 like U+FF5E.
  Type(run.Control(kEntries), L"10:00\x301C" L"12:00");
  PressKeys(run.window, {VK_CONTROL}, 'S');
  EXPECT_TRUE(WaitForBytes(folder, "sch20268.cal", ":17\r\n10:00\x81\x60" "12:00\r\n"))
      << folder.Read("sch20268.cal");
  if (Box box = WaitBox(run.Pid(), 0); box.window != nullptr) {
    ADD_FAILURE() << Sjis(box.text);
    Answer(box, IDOK);
  }
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, TextTheFileCannotHoldIsRefusedAndNothingIsWritten) {
  EditorFolder folder("refusals", "2026-08-17");
  const std::string before = ":17\r\nA\r\n";
  folder.Write("sch20268.cal", before);
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  HWND entries = run.Control(kEntries);
  struct Case {
    std::wstring typed;
    std::vector<std::wstring> parts;  // what the message names
  } cases[] = {
      // 2行目 ... 「€」(U+20AC)
      {L"\rb\x20AC", {L"2\x884C\x76EE", L"\x300C\x20AC\x300D", L"U+20AC"}},
      {L"\r" + std::wstring(2046, L'x'), {L"2\x884C\x76EE", L"2046", L"2045"}},
      {L"\r\x3042\xD83D\xDE00", {L"2\x884C\x76EE", L"U+1F600"}},
  };
  for (const Case& c : cases) {
    SetWindowTextW(entries, L"A");
    SendMessageW(entries, EM_SETSEL, 1, 1);
    Paste(entries, c.typed);
    const Box box = KeysThenBox(run, {VK_CONTROL}, 'S');
    ASSERT_NE(box.window, nullptr);
    for (const std::wstring& part : c.parts) EXPECT_NE(box.text.find(part), std::wstring::npos) << part;
    Answer(box, IDOK);
    EXPECT_EQ(folder.Read("sch20268.cal"), before);
  }
  // A line beginning with ':' would read as a day line: refused when the user says no,
  // stored with a leading space when the user says yes.
  SetWindowTextW(entries, L"A");
  SendMessageW(entries, EM_SETSEL, 1, 1);
  Type(entries, L"\r:30 x");
  Box question = KeysThenBox(run, {VK_CONTROL}, 'S');
  ASSERT_NE(question.window, nullptr);
  EXPECT_NE(question.text.find(L"2\x884C\x76EE"), std::wstring::npos);
  Answer(question, IDNO);
  EXPECT_EQ(folder.Read("sch20268.cal"), before);
  question = KeysThenBox(run, {VK_CONTROL}, 'S');
  ASSERT_NE(question.window, nullptr);
  Answer(question, IDYES);
  EXPECT_TRUE(WaitForBytes(folder, "sch20268.cal", ":17\r\nA\r\n :30 x\r\n"));
  EXPECT_EQ(TextOf(entries), L"A\r\n :30 x");
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, TextPastedFromOtherSystemsIsStoredAsTheCodePageHasIt) {
  EditorFolder folder("variants", "2026-08-17");
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  HWND entries = run.Control(kEntries);
  // "10:00〜12:00 −5 ‖ ¢" as a web page has it: wave dash, minus sign, double vertical
  // line and cent sign of other systems, for the code page's ～ － ∥ ￠.
  Paste(entries, L"10:00\x301C" L"12:00 \x2212" L"5 \x2016 \x00A2");
  PressKeys(run.window, {VK_CONTROL}, 'S');
  EXPECT_TRUE(WaitForBytes(folder, "sch20268.cal",
                           ":17\r\n10:00\x81\x60" "12:00 \x81\x7C" "5 \x81\x61 \x81\x91\r\n"))
      << folder.Read("sch20268.cal");
  // The window then shows what the file holds.
  EXPECT_EQ(TextOf(entries), L"10:00\xFF5E" L"12:00 \xFF0D" L"5 \x2225 \xFFE0");
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, AnotherProgramsChangeToTheSameDayIsAskedAbout) {
  EditorFolder folder("conflict", "2026-08-17");
  folder.Write("sch20268.cal", ":17\r\nA\r\n:20\r\nB\r\n");
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  HWND entries = run.Control(kEntries);
  SendMessageW(entries, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
  Type(entries, L"\rmine");
  // A text editor changes the same day and adds another one meanwhile.
  const std::string theirs = ":17\r\nOTHER\r\n:20\r\nB\r\n:25\r\nC\r\n";
  folder.Write("sch20268.cal", theirs);
  Box box = KeysThenBox(run, {VK_CONTROL}, 'S');
  ASSERT_NE(box.window, nullptr);
  // この日の内容は、読み込んだ後でほかのプログラムが変更しています。
  EXPECT_EQ(box.text.rfind(L"\x3053\x306E\x65E5\x306E\x5185\x5BB9\x306F", 0), 0u) << box.text;
  Answer(box, IDCANCEL);
  EXPECT_EQ(folder.Read("sch20268.cal"), theirs);
  // Overwrite: this day becomes the editor's text, the other change stays.
  box = KeysThenBox(run, {VK_CONTROL}, 'S');
  ASSERT_NE(box.window, nullptr);
  Answer(box, IDYES);
  EXPECT_TRUE(WaitForBytes(folder, "sch20268.cal", ":17\r\nA\r\nmine\r\n:20\r\nB\r\n:25\r\nC\r\n"));
  // Reload: the editor shows the file's text and nothing is written.
  const std::string again = ":17\r\nTHEIRS\r\n:20\r\nB\r\n";
  folder.Write("sch20268.cal", again);
  Type(entries, L"\rmore");
  box = KeysThenBox(run, {VK_CONTROL}, 'S');
  ASSERT_NE(box.window, nullptr);
  Answer(box, IDNO);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(entries) == L"THEIRS"; }));
  EXPECT_EQ(folder.Read("sch20268.cal"), again);
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, TwoEditorsSavingDifferentDaysOfOneFileAtOnceLoseNothing) {
  EditorFolder folder("two", "2026-08-17");
  EditorRun& first = Start(folder, "1");
  EditorRun& second = Start(folder, "1");
  ASSERT_NE(first.window, nullptr);
  ASSERT_NE(second.window, nullptr);
  // The second moves to the next day with its ">" button.
  SendMessageW(second.Control(4), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(second.window) == EditorTitle(1, 2026, 8, 18); }));
  std::string day17 = ":17\r\n", day18 = ":18\r\n";
  // Meanwhile a reader (as a calendar reloading its marks) has the file open again and again.
  std::atomic<bool> reading{true};
  std::thread reader([&] {
    while (reading) {
      folder.Read("sch20268.cal");
      Sleep(1);
    }
  });
  struct StopReading {
    std::atomic<bool>& reading;
    std::thread& reader;
    ~StopReading() {
      reading = false;
      reader.join();
    }
  } stop{reading, reader};
  for (int round = 0; round < 12; ++round) {
    const std::wstring line = L"r" + std::to_wstring(round);
    for (EditorRun* run : {&first, &second}) {
      HWND entries = run->Control(kEntries);
      SendMessageW(entries, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
      Type(entries, round == 0 ? line : L"\r" + line);
    }
    day17 += Sjis(line) + "\r\n";
    day18 += Sjis(line) + "\r\n";
    // Both saves at the same moment.
    PostMessageW(first.window, WM_COMMAND, 1, 0);
    PostMessageW(second.window, WM_COMMAND, 1, 0);
    ASSERT_TRUE(WaitForBytes(folder, "sch20268.cal", day17 + day18))
        << folder.Read("sch20268.cal") << Sjis(WaitBox(first.Pid(), 0).text)
        << Sjis(WaitBox(second.Pid(), 0).text);
  }
  EXPECT_EQ(CloseEditor(first), 0u);
  EXPECT_EQ(CloseEditor(second), 0u);
}

TEST_F(ScheduleEditor, AFileThatCannotBeWrittenIsReportedAndTheTextStays) {
  EditorFolder folder("unwritable", "2026-08-17",
                      "[env]\r\ncdt=0\r\n[dir]\r\nschpath=" + std::string("C:\\no such folder") + "\r\n");
  EditorRun& run = Start(folder, "3");
  ASSERT_NE(run.window, nullptr);
  HWND entries = run.Control(kEntries);
  Type(entries, L"kept");
  Box box = KeysThenBox(run, {VK_CONTROL}, 'S');
  ASSERT_NE(box.window, nullptr);
  // The path and the system's reason are named.
  EXPECT_NE(box.text.find(L"C:\\no such folder\\schedule.cal"), std::wstring::npos) << box.text;
  Answer(box, IDOK);
  EXPECT_EQ(TextOf(entries), L"kept");
  EXPECT_NE(SendMessageW(entries, EM_GETMODIFY, 0, 0), 0);

  // A file another program holds open without sharing cannot be replaced.
  EditorFolder locked("locked", "2026-08-17");
  locked.Write("schedule.cal", ":5\r\nA\r\n");
  EditorRun& other = Start(locked, "3");
  ASSERT_NE(other.window, nullptr);
  HANDLE hold = CreateFileA(locked.File("schedule.cal").c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(hold, INVALID_HANDLE_VALUE);
  Type(other.Control(kEntries), L"B");
  box = KeysThenBox(other, {VK_CONTROL}, 'S');
  ASSERT_NE(box.window, nullptr);
  EXPECT_NE(box.text.find(L"schedule.cal"), std::wstring::npos) << box.text;
  Answer(box, IDOK);
  CloseHandle(hold);
  EXPECT_EQ(locked.Read("schedule.cal"), ":5\r\nA\r\n");
  EXPECT_EQ(TextOf(other.Control(kEntries)), L"B");
  // Once the file is free the same text saves.
  PressKeys(other.window, {VK_CONTROL}, 'S');
  EXPECT_TRUE(WaitForBytes(locked, "schedule.cal", ":5\r\nA\r\n:17\r\nB\r\n"));
}

TEST_F(ScheduleEditor, ClosingWithUnsavedTextAsksFirst) {
  EditorFolder folder("close", "2026-08-17");
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  Type(run.Control(kEntries), L"draft");
  // Esc is the close key: the question comes, Cancel keeps the editor and the text.
  Box box = KeysThenBox(run, {}, VK_ESCAPE);
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.text, L"\x4FDD\x5B58\x3057\x307E\x3059\x304B?");  // 保存しますか?
  Answer(box, IDCANCEL);
  EXPECT_EQ(run.process.WaitExit(300), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(TextOf(run.Control(kEntries)), L"draft");
  // Yes saves, then the editor ends with exit code 0.
  PostMessageW(run.window, WM_CLOSE, 0, 0);
  box = WaitBox(run.Pid());
  ASSERT_NE(box.window, nullptr);
  Answer(box, IDYES);
  EXPECT_EQ(run.process.WaitExit(10000), 0u);
  EXPECT_EQ(folder.Read("sch20268.cal"), ":17\r\ndraft\r\n");
  // No leaves the file as it is.
  EditorRun& again = Start(folder, "1");
  ASSERT_NE(again.window, nullptr);
  Type(again.Control(kEntries), L"x");
  PostMessageW(again.window, WM_CLOSE, 0, 0);
  box = WaitBox(again.Pid());
  ASSERT_NE(box.window, nullptr);
  Answer(box, IDNO);
  EXPECT_EQ(again.process.WaitExit(10000), 0u);
  EXPECT_EQ(folder.Read("sch20268.cal"), ":17\r\ndraft\r\n");
}

TEST_F(ScheduleEditor, TheKeyboardLeavesTheTextWithTabAndSavesWithAltS) {
  EditorFolder folder("keys", "2026-08-17");
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  HWND entries = run.Control(kEntries);
  SetForegroundWindow(run.window);
  ASSERT_TRUE(WaitForFocus(run.window, entries));
  // Ctrl+Tab types a tab; Tab goes on to the buttons in reading order, Shift+Tab back.
  TypeKeys(run.window, L"a");
  PressKeys(run.window, {VK_CONTROL}, VK_TAB);
  TypeKeys(run.window, L"b");
  PressKeys(run.window, {}, VK_TAB);
  EXPECT_TRUE(WaitForFocus(run.window, run.Control(3)));  // "<"
  EXPECT_EQ(TextOf(entries), L"a\tb");
  PressKeys(run.window, {}, VK_TAB);
  EXPECT_TRUE(WaitForFocus(run.window, run.Control(4)));  // ">"
  PressKeys(run.window, {}, VK_TAB);
  EXPECT_TRUE(WaitForFocus(run.window, run.Control(1)));  // 保存(&S)
  PressKeys(run.window, {VK_SHIFT}, VK_TAB);
  PressKeys(run.window, {VK_SHIFT}, VK_TAB);
  PressKeys(run.window, {VK_SHIFT}, VK_TAB);
  ASSERT_TRUE(WaitForFocus(run.window, entries));
  PressKeys(run.window, {VK_MENU}, 'S');
  EXPECT_TRUE(WaitForBytes(folder, "sch20268.cal", ":17\r\na\tb\r\n")) << folder.Read("sch20268.cal");
  // The caret stays in the text: what is typed next goes on in it.
  EXPECT_TRUE(WaitForFocus(run.window, entries));
  // (Shift+Tab into the text selected it all, as in a dialog: End first.)
  PressKeys(run.window, {VK_CONTROL}, VK_END);
  TypeKeys(run.window, L"c");
  WaitUntil([&] { return TextOf(entries) == L"a\tbc"; });
  EXPECT_EQ(TextOf(entries), L"a\tbc") << "typed after Alt+S";
  SetWindowTextW(entries, L"a\tb");  // back to what is saved, so closing asks nothing
  SendMessageW(entries, EM_SETMODIFY, FALSE, 0);
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, MadeAsSmallAsTheyGoTheEditorsControlsDoNotOverlap) {
  EditorFolder folder("smallest", "2026-08-17");
  for (const char* exe : {"Pelk.EXE", "Dovn.EXE"}) {
    SCOPED_TRACE(exe);
    EditorRun& run = Start(folder, "1", exe);
    ASSERT_NE(run.window, nullptr);
    SetWindowPos(run.window, nullptr, 0, 0, 40, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::vector<std::pair<int, RECT>> controls;
    for (HWND c = GetWindow(run.window, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
      RECT r{};
      GetWindowRect(c, &r);
      if (IsWindowVisible(c)) controls.push_back({GetDlgCtrlID(c), r});
    }
    ASSERT_GE(controls.size(), 6u);
    RECT client{};
    GetClientRect(run.window, &client);
    MapWindowPoints(run.window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const RECT& a = controls[i].second;
      EXPECT_GT(a.right - a.left, 0) << controls[i].first;
      EXPECT_GT(a.bottom - a.top, 0) << controls[i].first;
      RECT inside{};
      IntersectRect(&inside, &a, &client);
      EXPECT_TRUE(EqualRect(&inside, &a)) << controls[i].first << " leaves the window";
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        RECT overlap{};
        EXPECT_FALSE(IntersectRect(&overlap, &a, &controls[j].second))
            << controls[i].first << " and " << controls[j].first;
      }
    }
    EXPECT_EQ(CloseEditor(run), 0u);
  }
}

TEST_F(ScheduleEditor, StepsMoveTitleBlockAndHeaderAndAskAboutUnsavedText) {
  EditorFolder folder("steps", "2026-08-17");
  folder.Write("sch20268.cal", ":16\r\nsixteen\r\n:17\r\nseventeen\r\n");
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  HWND entries = run.Control(kEntries);
  EXPECT_EQ(TextOf(entries), L"seventeen");
  PressKeys(run.window, {VK_MENU}, VK_LEFT);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(run.window) == EditorTitle(1, 2026, 8, 16); }));
  EXPECT_EQ(TextOf(entries), L"sixteen");
  EXPECT_EQ(TextOf(run.Control(200)).rfind(EditorTitle(1, 2026, 8, 16), 0), 0u);
  Type(entries, L"!");
  Box box = KeysThenBox(run, {VK_MENU}, VK_RIGHT);
  ASSERT_NE(box.window, nullptr);
  Answer(box, IDCANCEL);
  EXPECT_EQ(TextOf(run.window), EditorTitle(1, 2026, 8, 16));
  PostMessageW(run.Control(4), BM_CLICK, 0, 0);  // answered below: posted, not sent
  box = WaitBox(run.Pid());
  ASSERT_NE(box.window, nullptr);
  Answer(box, IDNO);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(run.window) == EditorTitle(1, 2026, 8, 17); }));
  EXPECT_EQ(folder.Read("sch20268.cal"), ":16\r\nsixteen\r\n:17\r\nseventeen\r\n");
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, TheFirstEscAfterADayStepClosesTheEditor) {
  EditorFolder folder("step-escape", "2026-08-17");
  for (WORD step : {VK_LEFT, VK_RIGHT}) {
    SCOPED_TRACE(step);
    EditorRun& run = Start(folder, "1");
    ASSERT_NE(run.window, nullptr);
    const std::wstring moved = EditorTitle(1, 2026, 8, step == VK_LEFT ? 16 : 18);
    PressKeys(run.window, {VK_MENU}, step);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(run.window) == moved; }));
    // The Alt release of the step opens no menu that the Esc would only close.
    PressKeys(run.window, {}, VK_ESCAPE);
    EXPECT_EQ(run.process.WaitExit(5000), 0u);
  }
}

TEST_F(ScheduleEditor, TheWeeklyEditorStepsByAWeekAndKeepsItsWeekdayBlock) {
  EditorFolder folder("weekly-steps", "2026-08-17");  // a Monday
  folder.Write("schedulw.cal", ":0\r\nsunday\r\n:1\r\nmonday\r\n:2\r\ntuesday\r\n");
  EditorRun& run = Start(folder, "4");
  ASSERT_NE(run.window, nullptr);
  HWND entries = run.Control(kEntries);
  EXPECT_EQ(TextOf(entries), L"monday");
  PressKeys(run.window, {VK_MENU}, VK_RIGHT);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(run.window) == EditorTitle(4, 2026, 8, 24); }));
  EXPECT_EQ(TextOf(entries), L"monday");
  PostMessageW(run.Control(3), BM_CLICK, 0, 0);
  PostMessageW(run.Control(3), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(run.window) == EditorTitle(4, 2026, 8, 10); }));
  EXPECT_EQ(TextOf(entries), L"monday");
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, HeaderNamesTheDateTheHolidayAndTheRokuyou) {
  EditorFolder folder("header", "2026-08-11");
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  const std::wstring rokuyou = WideFromSjis(GetRokuyouName(2026, 8, 11));
  // 予定 - 2026年8月11日(火)  山の日  仏滅
  EXPECT_EQ(TextOf(run.Control(200)),
            EditorTitle(1, 2026, 8, 11) + L"  \x5C71\x306E\x65E5  " + rokuyou);
  EXPECT_EQ(CloseEditor(run), 0u);
}

TEST_F(ScheduleEditor, PlaceAndSizeAreKeptInPelkIni) {
  EditorFolder folder("place", "2026-08-17");
  EditorRun& run = Start(folder, "1");
  ASSERT_NE(run.window, nullptr);
  SetWindowPos(run.window, nullptr, 40, 50, 420, 360, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(CloseEditor(run), 0u);
  const std::string ini = folder.Read("Pelk.ini");
  for (const char* key : {"left=40", "top=50", "width=420", "height=360"})
    EXPECT_NE(ini.find(key), std::string::npos) << ini;
  EditorRun& again = Start(folder, "2");
  ASSERT_NE(again.window, nullptr);
  RECT r{};
  GetWindowRect(again.window, &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right - r.left, 420);
  EXPECT_EQ(r.bottom - r.top, 360);
  EXPECT_EQ(CloseEditor(again), 0u);
}

TEST_F(ScheduleEditor, OddCommandLinesAndBrokenSettingsStillOpen) {
  EditorFolder folder("odd", "2026-08-17",
                      "[env]\r\ncdt=x\r\n[dir]\r\nschpath=" + std::string(400, 'y') +
                          "\r\n[datetp1]\r\ndate=99\r\n");
  folder.Write("Pelk.ini", "[pos]\r\nleft=-99999\r\ntop=abc\r\nwidth=999999\r\nheight=-5\r\n");
  struct Case {
    const char* arguments;
    int kind;
  } cases[] = {{"", 1}, {"9", 1}, {"abc", 1}, {"4", 4}, {"2 extra words", 2}, {"-1", 1}};
  RECT screen{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    EditorRun& run = Start(folder, c.arguments);
    ASSERT_NE(run.window, nullptr);
    EXPECT_EQ(TextOf(run.window), EditorTitle(c.kind, 2026, 8, 17));
    RECT r{};
    GetWindowRect(run.window, &r);
    EXPECT_GE(r.left, screen.left);
    EXPECT_GE(r.top, screen.top);
    EXPECT_LE(r.right, screen.right);
    EXPECT_LE(r.bottom, screen.bottom);
    EXPECT_GT(r.right - r.left, 100);
    EXPECT_GT(r.bottom - r.top, 100);
    EXPECT_EQ(CloseEditor(run), 0u);
  }
}

}  // namespace
}  // namespace mirt::test
