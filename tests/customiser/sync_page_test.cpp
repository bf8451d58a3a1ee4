// The customiser's 同期 page in the real MirtCust.EXE: what it writes into Mirt.ini's [sync]
// section (exact bytes) and into the protected password file, and its 接続テスト against
// the real CalDAV server that sync_page_wine_test.py starts: the calendars by their names,
// a refused password, an untrusted certificate, no server at all, and a server that never
// answers while the page keeps answering.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <utility>
#include <vector>

#include "customiser/control_ids.h"
#include "family/win32/wide_text.h"
#include "sync/win32/password_file.h"
#include "tests/customiser/customiser_process.h"

namespace mirt::test {
namespace {

// No [sync] section here, so a test that writes settings expects this text with the new section
// added after it. Files are compared whole, so the comment line, the other sections and the CRLF
// line ends must all survive the customiser's write.
const std::string kMirtIni =
    "; my settings\r\n[env]\r\ncdt=1\r\nsav=0\r\n\r\n[pos]\r\nleft=40\r\ntop=40\r\n";
constexpr wchar_t kNotStored[] = L"パスワードは保存されていません。";
constexpr wchar_t kStored[] = L"パスワードは保存されています。変えるときだけ入力します。";
constexpr wchar_t kFailed[] = L"接続できませんでした：";
constexpr wchar_t kTwoFound[] = L"カレンダーが 2 件見つかりました。同期するものを下で選びます。";

// A value the driver put into the environment; "" when it did not.
std::wstring Env(const wchar_t* name) {
  std::wstring value(4096, L'\0');
  // The call returns the length without the terminator when the value fits, the needed size with
  // it when the buffer is too small, and 0 on failure. Only n < 4096 is therefore a real value: a
  // 5000-character one returns 5001 and gives "", the same as a missing one.
  const DWORD n = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  value.resize(n < value.size() ? n : 0);
  return value;
}

std::string Utf8(const std::wstring& text) { return Utf8FromWide(text); }

struct Server {
  std::wstring url, user, password;
  std::vector<std::pair<std::wstring, std::wstring>> calendars;  // name, collection URL
};

// The driver's CalDAV server: "name=url|name=url" lists the calendars its phone made.
Server TheServer() {
  Server s{Env(L"MIRT_TEST_CALDAV_URL"), Env(L"MIRT_TEST_CALDAV_USER"), Env(L"MIRT_TEST_CALDAV_PASSWORD"), {}};
  const std::wstring list = Env(L"MIRT_TEST_CALDAV_CALENDARS");
  std::size_t at = 0;
  // For "A=u1|B=u2" the first turn finds end = 4, takes "A=u1" and moves to 5; the second finds no
  // '|', takes the rest and steps past the end. An item is cut at its first '=', so a URL may hold
  // '=' but a name may not. An item without '=' is skipped.
  while (at < list.size()) {
    std::size_t end = list.find(L'|', at);
    if (end == std::wstring::npos) end = list.size();
    const std::wstring item = list.substr(at, end - at);
    const std::size_t equals = item.find(L'=');
    if (equals != std::wstring::npos) s.calendars.push_back({item.substr(0, equals), item.substr(equals + 1)});
    at = end + 1;
  }
  return s;
}

std::vector<std::wstring> ComboEntries(HWND page, int id) {
  HWND combo = GetDlgItem(page, id);
  std::vector<std::wstring> entries;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // CB_GETLBTEXT also writes a terminator that CB_GETLBTEXTLEN does not count, hence the extra
    // character here and its removal below.
    std::wstring text(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    entries.push_back(text);
  }
  return entries;
}

int Selected(HWND page, int id) {
  // CB_GETCURSEL gives -1 when nothing is chosen, so a comparison with 0 also proves that there is
  // a selection.
  return static_cast<int>(SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0));
}

bool Checked(HWND page, int id) { return SendDlgItemMessageW(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Presses 接続テスト and gives what the page says once the test ended (the button answers
// again).
std::wstring ConnectionTest(HWND page) {
  // The wait works only because the page disables the button while handling the click, which the
  // silent-server test checks. Were it still enabled here, the wait would end at once and the text
  // read would not yet be the answer.
  Click(page, IDC_SYNC_TEST);
  HWND button = GetDlgItem(page, IDC_SYNC_TEST);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(button) != FALSE; }, 90000));
  return TextOf(GetDlgItem(page, IDC_SYNC_RESULT));
}

// rfind from position 0 can match only at the very start, so the rest of the text is not searched.
bool StartsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

// Each test makes its own folder, opens the page on it, drives the controls with window messages
// and ends the run with Finish before its last look at the files. The fixture holds a single run,
// so a run must be finished before Open starts the next one in its place.
class SyncPage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "another calendar is running"; }
  void TearDown() override {
    // A test that stops at an ASSERT does not reach its Finish; without this its customiser would
    // outlive it.
    if (c.process.Started()) c.process.Kill(), c.process.Close();
  }
  // A customiser on a folder holding `ini`, on its 同期 page.
  HWND Open(ProgramFolder& folder, const std::string& ini = kMirtIni) {
    // Mirt.ini is replaced but a password file in the folder is left alone, so a second Open in
    // the same test still finds the password the first run stored.
    folder.Write("Mirt.ini", ini);
    c = StartCustomiser(folder, 0);
    // A null result means the property sheet did not come up; callers must assert on it before
    // they touch any control.
    return c.sheet == nullptr ? nullptr : c.Page(PAGE_SYNC);
  }
  CustomiserRun c;
};

TEST_F(SyncPage, OkWritesTheRowsAndAPasswordFileThatHoldsNoClearText) {
  ProgramFolder folder = CustomiserFolder("cust-sync-rows");
  HWND page = Open(folder);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_INTERVAL)), L"15");  // the default
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_PASSWORD_STATE)), kNotStored);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_SYNC_FORGET)));
  EXPECT_EQ(GetWindowLongW(GetDlgItem(page, IDC_SYNC_PASSWORD), GWL_STYLE) & ES_PASSWORD, ES_PASSWORD);
  // The two non-ASCII letters make the UTF-8 and UTF-16 forms differ by more than zero bytes, so
  // the check of the text read back also covers the conversion. The '-' must stay after \x00DF: a
  // hex escape takes every hex digit that follows, so "42" directly behind it would become part of
  // the character.
  const std::wstring secret = L"s3cret-\x00E4\x00DF-42";
  SetText(page, IDC_SYNC_URL, L"https://dav.example.jp/caldav/");
  SetText(page, IDC_SYNC_USER, L"hanako");
  SetText(page, IDC_SYNC_PASSWORD, secret);
  SetText(page, IDC_SYNC_INTERVAL, L"30");
  Click(page, IDC_SYNC_BIRTHDAYS);
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  // Only the rows changed on the page appear. The calendar choice was not touched, so there is no
  // calendar row.
  const std::string written = kMirtIni + "[sync]\r\nurl=https://dav.example.jp/caldav/\r\nuser=hanako\r\nmin=30\r\nbir=1\r\n";
  EXPECT_EQ(folder.Read("Mirt.ini"), written);
  const std::string file = folder.Read("MirtSync.pwd");
  EXPECT_EQ(file.rfind("MIRTPASS1\n", 0), 0u);
  // The ASCII start of the password is searched for by itself, because the whole would not match
  // if only its last part had been altered. Both are looked for in UTF-8 and in UTF-16, where a
  // character takes two bytes: these 6 make 12.
  const std::wstring wideAscii = L"s3cret";
  for (const std::string& bytes :
       {Utf8(secret), std::string("s3cret"), std::string(reinterpret_cast<const char*>(secret.data()), secret.size() * 2),
        std::string(reinterpret_cast<const char*>(wideAscii.data()), wideAscii.size() * 2)})
    EXPECT_EQ(file.find(bytes), std::string::npos);
  std::string back;
  // Reading the password back shows that the file really holds it, which the absence of clear text
  // alone would not.
  EXPECT_EQ(sync::ReadPasswordFile(folder.File("MirtSync.pwd"), back).result, sync::PasswordFileResult::Done);
  EXPECT_EQ(back, Utf8(secret));

  // Opened again: the rows as written, the password said to be stored and never shown.
  page = Open(folder, written);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_URL)), L"https://dav.example.jp/caldav/");
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_USER)), L"hanako");
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_INTERVAL)), L"30");
  EXPECT_TRUE(Checked(page, IDC_SYNC_BIRTHDAYS));
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_PASSWORD)), L"");
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_PASSWORD_STATE)), kStored);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_SYNC_FORGET)));

  // A new password alone: 適用 replaces the file and leaves Mirt.ini as it is.
  SetText(page, IDC_SYNC_PASSWORD, L"another-one");
  // Applying leaves the customiser running, so the results are polled for instead of being read
  // after its exit.
  c.Press(PSBTN_APPLYNOW);
  EXPECT_TRUE(WaitUntil([&] {
    std::string now;
    // The old password also reads as Done, so the text has to be compared too, or the wait would
    // end before the replacement.
    return sync::ReadPasswordFile(folder.File("MirtSync.pwd"), now).result == sync::PasswordFileResult::Done &&
           now == "another-one";
  }));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(GetDlgItem(page, IDC_SYNC_PASSWORD)).empty(); }));
  EXPECT_EQ(folder.Read("Mirt.ini"), written);

  // Forgotten: OK removes the file, and Mirt.ini stays.
  Click(page, IDC_SYNC_FORGET);
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  // INVALID_FILE_ATTRIBUTES is what a missing file gives, so this checks that the file is gone and
  // not merely emptied.
  EXPECT_EQ(GetFileAttributesA(folder.File("MirtSync.pwd").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(folder.Read("Mirt.ini"), written);
}

TEST_F(SyncPage, APasswordFileThatCannotBeReplacedIsToldAndKeepsItsBytes) {
  ProgramFolder folder = CustomiserFolder("cust-sync-locked");
  const std::string old = "MIRTPASS1\nnot this user's";
  folder.Write("MirtSync.pwd", old);
  const std::string file = folder.File("MirtSync.pwd");
  // Windows refuses to overwrite or delete a read-only file, which makes both the saving and the
  // forgetting below fail.
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
  HWND page = Open(folder);
  ASSERT_NE(page, nullptr);
  // The bytes after the marker line are plain text, yet the page still reports a stored password.
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_PASSWORD_STATE)), kStored);
  // Neither a new password nor forgetting it touches the file, nor the settings typed with them.
  SetText(page, IDC_SYNC_URL, L"https://dav.example.jp/");
  SetText(page, IDC_SYNC_PASSWORD, L"new-one");
  EXPECT_TRUE(StartsWith(c.RefusalAtApply(), L"パスワードを保存できませんでした。"));
  // With the field empty again, the second refusal can only come from the forgetting.
  SetText(page, IDC_SYNC_PASSWORD, L"");
  Click(page, IDC_SYNC_FORGET);
  EXPECT_TRUE(StartsWith(c.RefusalAtApply(), L"保存したパスワードを消せませんでした。"));
  EXPECT_TRUE(c.Finish(PSBTN_CANCEL));
  EXPECT_EQ(folder.Read("MirtSync.pwd"), old);
  EXPECT_EQ(folder.Read("Mirt.ini"), kMirtIni);
  // The attribute has to go before the folder is cleaned up, as a read-only file cannot be
  // deleted.
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(SyncPage, AnIntervalOutOfRangeReadsAsFifteenAndATypedOneIsRefused) {
  // The accepted range is 0 to 1440: -1 and 1441 lie just outside its two ends, 5000 far above.
  for (const char* stored : {"5000", "-1", "1441"}) {
    SCOPED_TRACE(stored);
    ProgramFolder folder = CustomiserFolder("cust-sync-min");
    const std::string ini = kMirtIni + "[sync]\r\nmin=" + stored + "\r\n";
    HWND page = Open(folder, ini);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_INTERVAL)), L"15");
    EXPECT_TRUE(c.Finish(PSBTN_OK));
    // The 15 on the page is only shown. OK without an edit leaves the stored value as it was, even
    // one out of range.
    EXPECT_EQ(folder.Read("Mirt.ini"), ini);
  }
  ProgramFolder folder = CustomiserFolder("cust-sync-min");
  HWND page = Open(folder);
  ASSERT_NE(page, nullptr);
  SetText(page, IDC_SYNC_INTERVAL, L"1441");
  EXPECT_NE(c.RefusalAtApply().find(L"0 から 1440"), std::wstring::npos);
  // 0 is the lower bound and a value of its own: it is written as min=0 and not taken for a
  // missing setting. The refusal before it left the page open, so the same run can go on.
  SetText(page, IDC_SYNC_INTERVAL, L"0");
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  EXPECT_EQ(folder.Read("Mirt.ini"), kMirtIni + "[sync]\r\nmin=0\r\n");
}

TEST_F(SyncPage, TheConnectionTestListsTheCalendarsByNameAndTheChoiceIsKept) {
  const Server server = TheServer();
  ASSERT_FALSE(server.url.empty()) << "started by sync_page_wine_test.py";
  // The count must be exact, since both calendars are indexed below.
  ASSERT_EQ(server.calendars.size(), 2u);
  ProgramFolder folder = CustomiserFolder("cust-sync-found");
  HWND page = Open(folder);
  ASSERT_NE(page, nullptr);
  // Before a connection test the list holds just this placeholder, which the found calendars then
  // replace.
  EXPECT_EQ(ComboEntries(page, IDC_SYNC_CALENDAR), std::vector<std::wstring>{L"(アドレスのカレンダー)"});
  SetText(page, IDC_SYNC_URL, server.url);
  SetText(page, IDC_SYNC_USER, server.user);
  SetText(page, IDC_SYNC_PASSWORD, server.password);
  EXPECT_EQ(ConnectionTest(page), kTwoFound);
  std::vector<std::wstring> entries = ComboEntries(page, IDC_SYNC_CALENDAR);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(Selected(page, IDC_SYNC_CALENDAR), 0);  // the first, until the user chooses
  // The order in which the server lists its calendars is not fixed, so the wanted one is found by
  // name. If the second calendar comes first, family is 0 and 1 - family, which is 1, is the
  // other.
  const int family = entries[0] == server.calendars[1].first ? 0 : 1;
  EXPECT_EQ(entries[static_cast<std::size_t>(family)], server.calendars[1].first);
  EXPECT_EQ(entries[static_cast<std::size_t>(1 - family)], server.calendars[0].first);
  Select(page, IDC_SYNC_CALENDAR, family);
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  // The calendar row keeps the collection URL, not the name shown in the list.
  const std::string written = kMirtIni + "[sync]\r\nurl=" + Utf8(server.url) + "\r\nuser=" + Utf8(server.user) +
                              "\r\ncalendar=" + Utf8(server.calendars[1].second) + "\r\n";
  EXPECT_EQ(folder.Read("Mirt.ini"), written);

  // Opened again, the chosen calendar shows by its address; the test, with the stored
  // password, names it again and keeps it chosen.
  page = Open(folder, written);
  ASSERT_NE(page, nullptr);
  // The file holds no name, so until a test has run the URL is all the list can show.
  EXPECT_EQ(ComboEntries(page, IDC_SYNC_CALENDAR), std::vector<std::wstring>{server.calendars[1].second});
  EXPECT_EQ(ConnectionTest(page), kTwoFound);
  entries = ComboEntries(page, IDC_SYNC_CALENDAR);
  ASSERT_EQ(entries.size(), 2u);
  // The test has to match the stored URL to the entry that now shows a name; the selection must
  // follow it, wherever it is in the list.
  EXPECT_EQ(entries[static_cast<std::size_t>(Selected(page, IDC_SYNC_CALENDAR))], server.calendars[1].first);
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  EXPECT_EQ(folder.Read("Mirt.ini"), written);
}

TEST_F(SyncPage, ACalendarsOwnAddressIsItsOnlyCalendar) {
  const Server server = TheServer();
  ASSERT_EQ(server.calendars.size(), 2u) << "started by sync_page_wine_test.py";
  ProgramFolder folder = CustomiserFolder("cust-sync-one");
  // The stored choice is the second calendar, while the address typed below is the first one's
  // own, so the old choice no longer fits. As the calendar row already exists, it is emptied in
  // place and the url and user rows follow it.
  const std::string ini = kMirtIni + "[sync]\r\ncalendar=" + Utf8(server.calendars[1].second) + "\r\n";
  HWND page = Open(folder, ini);
  ASSERT_NE(page, nullptr);
  SetText(page, IDC_SYNC_URL, server.calendars[0].second);
  SetText(page, IDC_SYNC_USER, server.user);
  SetText(page, IDC_SYNC_PASSWORD, server.password);
  EXPECT_EQ(ConnectionTest(page), L"カレンダーが 1 件見つかりました。同期するものを下で選びます。");
  EXPECT_EQ(ComboEntries(page, IDC_SYNC_CALENDAR), std::vector<std::wstring>{server.calendars[0].first});
  EXPECT_EQ(Selected(page, IDC_SYNC_CALENDAR), 0);
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  // The one calendar is the address's: no collection of its own is kept.
  EXPECT_EQ(folder.Read("Mirt.ini"), kMirtIni + "[sync]\r\ncalendar=\r\nurl=" + Utf8(server.calendars[0].second) +
                                         "\r\nuser=" + Utf8(server.user) + "\r\n");
}

TEST_F(SyncPage, TheConnectionTestTellsWhyItFoundNothing) {
  const Server server = TheServer();
  ASSERT_FALSE(server.url.empty()) << "started by sync_page_wine_test.py";
  struct Case {
    const char* what;
    std::wstring url, password;
    std::vector<std::wstring> said;  // words the answer holds after its start
  };
  // The words are the least each answer must hold: the HTTP status for a refused login, the host
  // for a failed connection, and for TLS also the reason.
  const std::vector<Case> cases = {
      {"a wrong password", server.url, L"wrong", {L"401"}},
      {"an untrusted certificate", Env(L"MIRT_TEST_CALDAV_TLS_URL"), server.password, {L"127.0.0.1", L"certificate"}},
      {"no server", Env(L"MIRT_TEST_CALDAV_CLOSED_URL"), server.password, {L"127.0.0.1"}},
  };
  // One page serves all the cases, so each also shows that a failed test leaves the page ready for
  // the next.
  ProgramFolder folder = CustomiserFolder("cust-sync-refused");
  HWND page = Open(folder);
  ASSERT_NE(page, nullptr);
  SetText(page, IDC_SYNC_USER, server.user);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_FALSE(k.url.empty());
    SetText(page, IDC_SYNC_URL, k.url);
    SetText(page, IDC_SYNC_PASSWORD, k.password);
    const std::wstring answer = ConnectionTest(page);
    EXPECT_TRUE(StartsWith(answer, kFailed)) << Utf8(answer);
    for (const std::wstring& words : k.said) EXPECT_NE(answer.find(words), std::wstring::npos) << Utf8(answer);
    // A failure must leave the placeholder in place, with no calendars added.
    EXPECT_EQ(ComboEntries(page, IDC_SYNC_CALENDAR), std::vector<std::wstring>{L"(アドレスのカレンダー)"});
  }
  // An address that is none is told before anything is asked.
  SetText(page, IDC_SYNC_URL, L"ftp://127.0.0.1/");
  // Clicked directly and read without a wait, because the refusal has to be there as soon as the
  // click is handled.
  Click(page, IDC_SYNC_TEST);
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_RESULT)),
            L"サーバーのアドレスは http:// か https:// で始めて入力します。");
  EXPECT_TRUE(c.Finish(PSBTN_CANCEL));
  EXPECT_EQ(folder.Read("Mirt.ini"), kMirtIni);
  // A password was typed for each case, but trying a connection must not store it; after Cancel
  // there is no file.
  EXPECT_EQ(GetFileAttributesA(folder.File("MirtSync.pwd").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(SyncPage, APageWaitingForASilentServerKeepsAnsweringAndCloses) {
  const std::wstring silent = Env(L"MIRT_TEST_CALDAV_SILENT_URL");
  ASSERT_FALSE(silent.empty()) << "started by sync_page_wine_test.py";
  ProgramFolder folder = CustomiserFolder("cust-sync-silent");
  HWND page = Open(folder);
  ASSERT_NE(page, nullptr);
  SetText(page, IDC_SYNC_URL, silent);
  Click(page, IDC_SYNC_TEST);
  // Checked straight after the click: the button stays disabled while the test runs, which also
  // prevents a second one from starting.
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_SYNC_TEST)));
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_RESULT)), L"サーバーに接続しています…");
  DWORD_PTR answer = 0;
  // WM_NULL does nothing, but the window's own thread has to process it. A result of 0 would mean
  // no reply within 2000 ms or a hung window, as when the page waits for the server on that
  // thread.
  EXPECT_NE(SendMessageTimeoutW(c.sheet, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer), 0);
  SetText(page, IDC_SYNC_USER, L"typed-meanwhile");
  EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SYNC_USER)), L"typed-meanwhile");
  EXPECT_NE(c.Page(PAGE_DISPLAY), nullptr);
  // Cancel comes while the server still has not answered, so closing must not depend on the
  // connection test ending by itself.
  EXPECT_TRUE(c.Finish(PSBTN_CANCEL));
  EXPECT_EQ(folder.Read("Mirt.ini"), kMirtIni);
}

}  // namespace
}  // namespace mirt::test
