// Dovn.EXE under Wine without a calendar: the persons of today in the list view, add,
// change and delete through the fields and buttons, and the day lines the file gets.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "tests/editors/editor_process.h"

namespace mirt::test {
namespace {

constexpr int kPersons = 100, kName = 101, kYear = 102, kAdd = 103, kChange = 104, kDelete = 105;

// A list view's cell text, read through a buffer in the list's own process.
std::wstring CellText(HWND list, DWORD processId, int row, int column) {
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                               processId);
  if (process == nullptr) return L"?";
  constexpr int kChars = 256;
  void* remote = VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + kChars * sizeof(wchar_t),
                                MEM_COMMIT, PAGE_READWRITE);
  LVITEMW item{};
  item.iSubItem = column;
  item.cchTextMax = kChars;
  item.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(remote) + sizeof(LVITEMW));
  WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
  SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(remote));
  wchar_t text[kChars] = {};
  ReadProcessMemory(process, item.pszText, text, sizeof text - sizeof(wchar_t), nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return text;
}

// The rows as "name|year".
std::vector<std::wstring> Rows(const EditorRun& run) {
  HWND list = run.Control(kPersons);
  std::vector<std::wstring> rows;
  const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i)
    rows.push_back(CellText(list, run.Pid(), i, 0) + L"|" + CellText(list, run.Pid(), i, 1));
  return rows;
}

void SetField(HWND field, const std::wstring& text) {
  SendMessageW(field, EM_SETSEL, 0, -1);
  SendMessageW(field, WM_CHAR, VK_BACK, 0);
  Type(field, text);
}

// Moves the list's selection as the arrow keys do.
void SelectRow(const EditorRun& run, int row) {
  HWND list = run.Control(kPersons);
  SendMessageW(list, WM_KEYDOWN, VK_HOME, 0);
  for (int i = 0; i < row; ++i) SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
}

class BirthdayEditor : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "a calendar is running"; }
  void TearDown() override {
    if (run_.process.Started() && run_.process.WaitExit(0) == STILL_ACTIVE) run_.process.Kill();
    run_.process.Close();
  }
  EditorRun run_;
};

TEST_F(BirthdayEditor, AddChangeDeleteGiveTheDayLines) {
  EditorFolder folder("birthdays", "2026-08-17");
  const std::string others = ":03 1990\r\nA\r\n";
  folder.Write("birthda8.cal", others + ":17\r\nB\r\n:17 1955\r\nC\r\n:20\r\nD\r\n");
  run_ = StartEditor(folder, "Dovn.EXE");
  ASSERT_NE(run_.window, nullptr);
  EXPECT_EQ(TextOf(run_.window), EditorTitle(0, 2026, 8, 17));
  EXPECT_EQ(Rows(run_), (std::vector<std::wstring>{L"B|", L"C|1955"}));
  // The first person's fields are shown.
  EXPECT_EQ(TextOf(run_.Control(kName)), L"B");

  // Add 山田太郎 born 1960, and one of unknown year.
  const std::wstring yamada = L"\x5C71\x7530\x592A\x90CE";
  SetField(run_.Control(kName), yamada);
  SetField(run_.Control(kYear), L"1960");
  SendMessageW(run_.Control(kAdd), BM_CLICK, 0, 0);
  SetField(run_.Control(kName), L"E");
  SetField(run_.Control(kYear), L"");
  SendMessageW(run_.Control(kAdd), BM_CLICK, 0, 0);
  EXPECT_EQ(Rows(run_), (std::vector<std::wstring>{L"B|", L"C|1955", yamada + L"|1960", L"E|"}));
  PressKeys(run_.window, {VK_CONTROL}, 'S');
  EXPECT_TRUE(WaitForBytes(folder, "birthda8.cal",
                           others + ":17\r\nB\r\n:17 1955\r\nC\r\n:17 1960\r\n" + Sjis(yamada) +
                               "\r\n:17\r\nE\r\n:20\r\nD\r\n"))
      << folder.Read("birthda8.cal");

  // Change B to a year, delete C.
  SelectRow(run_, 0);
  EXPECT_EQ(TextOf(run_.Control(kName)), L"B");
  SetField(run_.Control(kYear), L"2001");
  SendMessageW(run_.Control(kChange), BM_CLICK, 0, 0);
  SelectRow(run_, 1);
  EXPECT_EQ(TextOf(run_.Control(kName)), L"C");
  SendMessageW(run_.Control(kDelete), BM_CLICK, 0, 0);
  EXPECT_EQ(Rows(run_), (std::vector<std::wstring>{L"B|2001", yamada + L"|1960", L"E|"}));
  PostMessageW(run_.window, WM_COMMAND, 1, 0);
  EXPECT_TRUE(WaitForBytes(folder, "birthda8.cal",
                           others + ":17 2001\r\nB\r\n:17 1960\r\n" + Sjis(yamada) +
                               "\r\n:17\r\nE\r\n:20\r\nD\r\n"))
      << folder.Read("birthda8.cal");

  // Deleting everyone removes the day's blocks and nothing else.
  for (int i = 0; i < 3; ++i) {
    SelectRow(run_, 0);
    SendMessageW(run_.Control(kDelete), BM_CLICK, 0, 0);
  }
  EXPECT_TRUE(Rows(run_).empty());
  PostMessageW(run_.window, WM_COMMAND, 1, 0);
  EXPECT_TRUE(WaitForBytes(folder, "birthda8.cal", others + ":20\r\nD\r\n"));
  PostMessageW(run_.window, WM_CLOSE, 0, 0);
  EXPECT_EQ(run_.process.WaitExit(10000), 0u);
}

TEST_F(BirthdayEditor, TheKeyboardMovesThroughTheFieldsAddsAndSaves) {
  EditorFolder folder("birthday-keys", "2026-08-17");
  run_ = StartEditor(folder, "Dovn.EXE");
  ASSERT_NE(run_.window, nullptr);
  HWND name = run_.Control(kName), year = run_.Control(kYear);
  SetForegroundWindow(run_.window);
  ASSERT_TRUE(WaitForFocus(run_.window, name));
  // 山田花子 Tab 1985: the year goes into its own field; Tab goes on to 追加, Shift+Tab back.
  const std::wstring hanako = L"\x5C71\x7530\x82B1\x5B50";
  TypeKeys(run_.window, hanako);
  PressKeys(run_.window, {}, VK_TAB);
  ASSERT_TRUE(WaitForFocus(run_.window, year));
  TypeKeys(run_.window, L"1985");
  PressKeys(run_.window, {}, VK_TAB);
  EXPECT_TRUE(WaitForFocus(run_.window, run_.Control(kAdd)));
  PressKeys(run_.window, {VK_SHIFT}, VK_TAB);
  ASSERT_TRUE(WaitForFocus(run_.window, year));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(name) == hanako && TextOf(year) == L"1985"; }));
  // Alt+A adds, and the fields are free for the next person, the name ready for it.
  PressKeys(run_.window, {VK_MENU}, 'A');
  ASSERT_TRUE(WaitUntil([&] { return Rows(run_).size() == 1; }));
  EXPECT_EQ(Rows(run_), std::vector<std::wstring>{hanako + L"|1985"});
  EXPECT_EQ(TextOf(name), L"");
  EXPECT_EQ(TextOf(year), L"");
  // Enter in the name adds too.
  ASSERT_TRUE(WaitForFocus(run_.window, name));
  TypeKeys(run_.window, L"E");
  PressKeys(run_.window, {}, VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return Rows(run_).size() == 2; }));
  EXPECT_EQ(Rows(run_), (std::vector<std::wstring>{hanako + L"|1985", L"E|"}));
  EXPECT_EQ(TextOf(name), L"");
  // Alt+S saves.
  PressKeys(run_.window, {VK_MENU}, 'S');
  EXPECT_TRUE(WaitForBytes(folder, "birthda8.cal",
                           ":17 1985\r\n" + Sjis(hanako) + "\r\n:17\r\nE\r\n"))
      << folder.Read("birthda8.cal");
  // Esc closes, asking first about what is typed and not added.
  Type(name, L"x");
  const Box box = KeysThenBox(run_, {}, VK_ESCAPE);
  ASSERT_NE(box.window, nullptr);
  // The question is captioned with the editor's title, not the system's "Error".
  EXPECT_EQ(TextOf(box.window), TextOf(run_.window));
  Answer(box, IDNO);
  EXPECT_EQ(run_.process.WaitExit(10000), 0u);
}

TEST_F(BirthdayEditor, NamesAndYearsTheFileCannotHoldAreRefused) {
  EditorFolder folder("birthday-refusals", "2026-08-17");
  run_ = StartEditor(folder, "Dovn.EXE");
  ASSERT_NE(run_.window, nullptr);
  struct Case {
    std::wstring name, year;
    std::wstring named;  // a part of the message
  } cases[] = {
      {L"a\x20AC", L"", L"U+20AC"},
      {L"", L"", L"\x540D\x524D"},           // 名前を入れてください.
      {L"A", L"0", L"9999"},
      {L"A", L"12345", L"9999"},
      {L"A", L"19x", L"9999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    SetField(run_.Control(kName), c.name);
    SetField(run_.Control(kYear), c.year);
    PostMessageW(run_.Control(kAdd), BM_CLICK, 0, 0);  // a message box follows: posted
    const Box box = WaitBox(run_.Pid());
    ASSERT_NE(box.window, nullptr);
    EXPECT_NE(box.text.find(c.named), std::wstring::npos) << box.text;
    Answer(box, IDOK);
    EXPECT_TRUE(Rows(run_).empty());
  }
  // A year of birth after this year (2026 on the test clock) is asked about once.
  SetField(run_.Control(kName), L"F");
  SetField(run_.Control(kYear), L"\xFF12\xFF10\xFF13\xFF10");  // ２０３０, full-width
  PostMessageW(run_.Control(kAdd), BM_CLICK, 0, 0);
  Box future = WaitBox(run_.Pid());
  ASSERT_NE(future.window, nullptr);
  EXPECT_NE(future.text.find(L"2030"), std::wstring::npos) << future.text;
  Answer(future, IDNO);
  EXPECT_TRUE(Rows(run_).empty());
  PostMessageW(run_.Control(kAdd), BM_CLICK, 0, 0);
  future = WaitBox(run_.Pid());
  ASSERT_NE(future.window, nullptr);
  Answer(future, IDYES);
  EXPECT_TRUE(WaitUntil([&] { return Rows(run_) == std::vector<std::wstring>{L"F|2030"}; }));
  SelectRow(run_, 0);
  SendMessageW(run_.Control(kDelete), BM_CLICK, 0, 0);
  EXPECT_TRUE(Rows(run_).empty());
  // A name beginning with ':' is stored with a leading space when the user agrees.
  SetField(run_.Control(kName), L":x");
  SetField(run_.Control(kYear), L"");
  PostMessageW(run_.Control(kAdd), BM_CLICK, 0, 0);
  const Box question = WaitBox(run_.Pid());
  ASSERT_NE(question.window, nullptr);
  Answer(question, IDYES);
  EXPECT_EQ(Rows(run_), std::vector<std::wstring>{L" :x|"});
  PostMessageW(run_.window, WM_COMMAND, 1, 0);
  EXPECT_TRUE(WaitForBytes(folder, "birthda8.cal", ":17\r\n :x\r\n"));
  EXPECT_FALSE(WaitUntil([&] { return GetFileAttributesA(folder.File("birthda8.cal.new").c_str()) !=
                                      INVALID_FILE_ATTRIBUTES; }, 200));
  PostMessageW(run_.window, WM_CLOSE, 0, 0);
  EXPECT_EQ(run_.process.WaitExit(10000), 0u);
}

}  // namespace
}  // namespace mirt::test
