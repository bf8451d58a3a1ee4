// The calendar's sync against a real CalDAV server (radicale on 127.0.0.1, started by
// calendar_sync_wine.py, which names it in MIRT_TEST_CALDAV_*): the calendar syncs at start
// with the server of Mirt.ini's [sync] and its marks and list show the server's event; an
// entry saved by Pelk reaches the server a moment later; 今すぐ同期 brings an event added on
// the server since; a server that is down or a refused password changes no file and is told
// once in the status bar, tried again, and the next success says so; the password file
// holds no clear text; a calendar closed during a sync ends at once and leaves every file.
// The test clock makes a minute of the sync's timers a second.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <commctrl.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/list/list_probe.h"
#include "calendar/list/list_window.h"
#include "calendar/sync/calendar_sync.h"
#include "family/win32/family_messages.h"
#include "family/win32/wide_text.h"
#include "resources/resource_ids.h"
#include "schedule/file_names.h"
#include "sync/win32/password_file.h"
#include "sync/win32/winhttp_transport.h"
#include "tests/calendar/window/in_process_calendar.h"
#include "tests/editors/editor_process.h"
#include "tests/support/grid_lookup.h"

namespace mirt::test {
namespace {

constexpr char kToday[] = "2026-06-10";
constexpr char kIni[] = "[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\nmiw=0\r\n";

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

struct Account {
  std::string server = Env("MIRT_TEST_CALDAV_URL");  // ends with '/'
  std::string user = Env("MIRT_TEST_CALDAV_USER");
  std::string password = Env("MIRT_TEST_CALDAV_PASSWORD");
};

const Account& TheAccount() {
  static const Account account;
  return account;
}

// A request of the phone's, as plain HTTP.
sync::HttpResponse Ask(const std::string& method, const std::string& url, const std::string& body = "") {
  sync::WinHttpTransport transport({TheAccount().user, TheAccount().password});
  sync::HttpRequest request{method, url, {}, body};
  if (!body.empty()) request.headers.push_back({"Content-Type", "text/calendar; charset=utf-8"});
  return transport.Send(request);
}

// A new calendar of the test's user on the server; its address.
std::string MakeCollection(const std::string& tag) {
  static int count = 0;
  const std::string url = TheAccount().server + TheAccount().user + "/" + tag + "-" +
                          std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count) + "/";
  const sync::HttpResponse made = Ask("MKCALENDAR", url);
  EXPECT_EQ(made.status, 201) << made.failure << made.body;
  return url;
}

// An event in JST on a day of June 2026, from `hour` for an hour.
void PutEvent(const std::string& collection, const std::string& uid, const std::wstring& summary, int day,
              int hour) {
  char start[32], end[32];
  std::snprintf(start, sizeof start, "202606%02dT%02d0000Z", day, hour - 9);
  std::snprintf(end, sizeof end, "202606%02dT%02d0000Z", day, hour - 8);
  const std::string body = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
                           "\r\nDTSTAMP:20260601T000000Z\r\nDTSTART:" + start + "\r\nDTEND:" + end +
                           "\r\nSUMMARY:" + Utf8FromWide(summary) + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  const sync::HttpResponse put = Ask("PUT", collection + uid + ".ics", body);
  EXPECT_EQ(put.status, 201) << put.failure << put.body;
}

// The whole calendar as the server gives it.
std::string ServerText(const std::string& collection) { return Ask("GET", collection).body; }

std::string JuneFile() { return std::string("sch2026") + FormatMonthCharacter(6) + ".cal"; }

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder's schedule and state files (*.cal, *.dat, *.led) with their bytes.
std::map<std::string, std::string> Snapshot(const ProgramFolder& folder) {
  std::map<std::string, std::string> files;
  for (const char* pattern : {"*.cal", "*.dat", "*.led"}) {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(folder.File(pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) continue;
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        files[found.cFileName] = folder.Read(found.cFileName);
    } while (FindNextFileA(find, &found));
    FindClose(find);
  }
  files.erase("Holiday.Dat");
  return files;
}

std::wstring StatusText() {
  HWND bar = Globals().statusBar;
  if (bar == nullptr) return L"";
  const LRESULT length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, 0, 0));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::size_t Count(const std::wstring& text, const std::wstring& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

int MarkOf(int day) {
  int column = 0, row = 0;
  if (!FindDay(day, &column, &row)) return -1;
  return Calendar().grid.cellMark[CellIndex(column, row)];
}

// Visible boxes of this process.
bool AnyBox() {
  for (HWND w = FindWindowW(L"#32770", nullptr); w; w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == GetCurrentProcessId() && IsWindowVisible(w)) return true;
  }
  return false;
}

template <typename F>
bool PumpUntil(F done, DWORD ms = 20000) {
  return WaitUntil([&] {
    InProcessCalendar::Pump();
    return done();
  }, ms);
}

void Pump(DWORD ms) {
  PumpUntil([] { return false; }, ms);
}

class CalendarSync : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(SectionsExist()) << "a calendar is running";
    ASSERT_FALSE(TheAccount().server.empty()) << "run through calendar_sync_wine.py";
  }
  void TearDown() override {
    for (HWND w = FindWindowW(mirt::kScheduleEditorClassW, nullptr); w != nullptr;
         w = FindWindowW(mirt::kScheduleEditorClassW, nullptr)) {
      DWORD pid = 0;
      GetWindowThreadProcessId(w, &pid);
      HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
      TerminateProcess(p, 1);
      WaitForSingleObject(p, 5000);
      CloseHandle(p);
    }
    EnableListProbe(false);
    calendar_.reset();
    WaitForSyncEnd(30000);
    StopTestClock();
  }
  // The calendar on a new folder with these [sync] lines, the password file holding
  // `password` and the schedule file of June holding `june`.
  void Open(const std::string& name, const std::string& syncLines, const std::string& password,
            const std::string& june = "") {
    const std::string ini = std::string(kIni) + "[sync]\r\n" + syncLines;
    calendar_ = std::make_unique<InProcessCalendar>(name, ini, [&](const ProgramFolder& folder) {
      folder.UseTestClock(kToday);
      CopyFileA((BinDir() + "\\Pelk.EXE").c_str(), folder.File("Pelk.EXE").c_str(), FALSE);
      if (!password.empty()) {
        ASSERT_EQ(sync::WritePasswordFile(folder.File(sync::kSyncPasswordFileName), password).result,
                  sync::PasswordFileResult::Done);
      }
      if (!june.empty()) folder.Write(JuneFile(), june);
      before_ = Snapshot(folder);
    });
    ASSERT_NE(calendar_->window(), nullptr);
  }
  std::string UserLines(const std::string& url) { return "url=" + url + "\r\nuser=" + TheAccount().user + "\r\n"; }
  const ProgramFolder& Folder() const { return calendar_->folder(); }
  // The first sync has written its state.
  bool Synced() const { return Exists(Folder().File("mirtsync.dat")); }
  bool MenuHasSync() const {
    return GetMenuState(GetSystemMenu(calendar_->window(), FALSE), IDM_SYNC_NOW, MF_BYCOMMAND) !=
           static_cast<UINT>(-1);
  }
  // The commands of the system menu from the export on, up to the system's Close.
  std::vector<UINT> MenuAfterExport() const {
    HMENU system = GetSystemMenu(calendar_->window(), FALSE);
    std::vector<UINT> ids;
    bool after = false;
    for (int i = 0; i < GetMenuItemCount(system); ++i) {
      const UINT id = GetMenuItemID(system, i);
      after = after || id == IDM_EXPORT;
      if (id == SC_CLOSE) break;
      if (after) ids.push_back(id);
    }
    return ids;
  }
  bool ListHolds(HWND list, const std::wstring& text) {
    ListProbe probe;
    if (SendMessageW(list, WM_LIST_PROBE, 0, reinterpret_cast<LPARAM>(&probe)) == 0) return false;
    return std::any_of(probe.lines.begin(), probe.lines.end(),
                       [&](const std::string& line) { return line.find(Sjis(text)) != std::string::npos; });
  }

  std::unique_ptr<InProcessCalendar> calendar_;
  std::map<std::string, std::string> before_;
};

TEST_F(CalendarSync, AtStartTheServersEventShowsInTheMarksAndTheList) {
  const std::string collection = MakeCollection("start");
  PutEvent(collection, "welcome-1", L"歓迎会", 12, 19);
  Open("sync-start", UserLines(collection), TheAccount().password);
  // The folder held no schedule: the mark and the line come from the server.
  EXPECT_EQ(before_.count(JuneFile()), 0u);
  InProcessCalendar::Select(2026, 6, 12);
  EnableListProbe(true);
  ShowListWindow(1);
  HWND list = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (list = FindWindowW(mirt::kListClassW, nullptr)) != nullptr; }));

  // Without any action: the sync at start, then the family's reload and refresh.
  ASSERT_TRUE(PumpUntil([&] { return MarkOf(12) != 0; })) << Utf8FromWide(StatusText());
  EXPECT_TRUE(PumpUntil([&] { return ListHolds(list, L"歓迎会"); }));
  EXPECT_NE(Folder().Read(JuneFile()).find(Sjis(L"19:00～20:00 歓迎会")), std::string::npos)
      << Folder().Read(JuneFile());
  // A sync that went well says nothing.
  EXPECT_EQ(StatusText().find(L"同期"), std::wstring::npos);

  // The password file: the system's protection, never the clear text.
  const std::string secret = Folder().Read(sync::kSyncPasswordFileName);
  EXPECT_FALSE(secret.empty());
  EXPECT_EQ(secret.find(TheAccount().password), std::string::npos);
  const std::wstring wide = WideFromUtf8(TheAccount().password);
  EXPECT_EQ(secret.find(std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2)),
            std::string::npos);
}

TEST_F(CalendarSync, AnEntrySavedByPelkReachesTheServerAMomentLater) {
  const std::string collection = MakeCollection("pelk");
  Open("sync-pelk", UserLines(collection), TheAccount().password);
  ASSERT_TRUE(PumpUntil([&] { return Synced(); }));
  InProcessCalendar::Select(2026, 6, 15);
  PostMessageW(calendar_->window(), WM_COMMAND, IDM_SCHEDULE, 0);
  HWND editor = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    editor = FindWindowW(mirt::kScheduleEditorClassW, EditorTitle(1, 2026, 6, 15).c_str());
    return editor != nullptr && IsWindowVisible(editor);
  }));
  Type(GetDlgItem(editor, 100), L"15:00 歯医者");
  PostMessageW(editor, WM_COMMAND, 1, 0);
  ASSERT_TRUE(PumpUntil([&] { return Folder().Read(JuneFile()).find(Sjis(L"歯医者")) != std::string::npos; }));
  // The editor's reload starts the sync after the delay: the server holds the entry.
  EXPECT_TRUE(PumpUntil([&] {
    const std::string server = ServerText(collection);
    return server.find("SUMMARY:" + Utf8FromWide(L"歯医者")) != std::string::npos &&
           server.find("DTSTART") != std::string::npos;
  }));
  EXPECT_NE(ServerText(collection).find("T060000Z"), std::string::npos) << ServerText(collection);
}

TEST_F(CalendarSync, TheCommandBringsAnEventAddedOnTheServerSinceTheStart) {
  const std::string collection = MakeCollection("command");
  Open("sync-command", UserLines(collection), TheAccount().password);
  ASSERT_TRUE(PumpUntil([&] { return Synced(); }));
  const std::vector<UINT> order = {IDM_EXPORT, IDM_SYNC_NOW, IDM_PRINT, 0, IDM_HELP, IDM_ABOUT, 0};
  EXPECT_EQ(MenuAfterExport(), order);
  wchar_t entry[64] = L"";
  GetMenuStringW(GetSystemMenu(calendar_->window(), FALSE), IDM_SYNC_NOW, entry, 64, MF_BYCOMMAND);
  EXPECT_STREQ(entry, L"今すぐ同期(&Y)");
  InProcessCalendar::Select(2026, 6, 18);
  Pump(500);
  EXPECT_EQ(MarkOf(18), 0);

  PutEvent(collection, "meeting-1", L"打ち合わせ", 18, 14);
  PostMessageW(calendar_->window(), WM_SYSCOMMAND, IDM_SYNC_NOW, 0);
  ASSERT_TRUE(PumpUntil([&] { return MarkOf(18) != 0; })) << Utf8FromWide(StatusText());
  // The command's end is told.
  EXPECT_TRUE(PumpUntil([&] { return StatusText().find(L"受信 1") != std::wstring::npos; }))
      << Utf8FromWide(StatusText());
  EXPECT_NE(StatusText().find(L"同期しました"), std::wstring::npos);
  EXPECT_NE(Folder().Read(JuneFile()).find(Sjis(L"打ち合わせ")), std::string::npos);
}

TEST_F(CalendarSync, TheEntryStandsInTheMenuOnlyWhileAServerIsSet) {
  Open("sync-menu", "", "");
  EXPECT_FALSE(MenuHasSync());
  const std::vector<UINT> without = {IDM_EXPORT, IDM_PRINT, 0, IDM_HELP, IDM_ABOUT, 0};
  EXPECT_EQ(MenuAfterExport(), without);
  // The customiser writes a server and sends its reload: the entry stands after the export.
  Folder().Write("Mirt.ini", std::string(kIni) + "[sync]\r\nurl=" + TheAccount().server + "\r\n");
  SendMessageW(calendar_->window(), WM_CALENDAR_RELOAD, 0, 0);
  EXPECT_TRUE(MenuHasSync());
  const std::vector<UINT> with = {IDM_EXPORT, IDM_SYNC_NOW, IDM_PRINT, 0, IDM_HELP, IDM_ABOUT, 0};
  EXPECT_EQ(MenuAfterExport(), with);
  Folder().Write("Mirt.ini", kIni);
  SendMessageW(calendar_->window(), WM_CALENDAR_RELOAD, 0, 0);
  EXPECT_FALSE(MenuHasSync());
  EXPECT_EQ(MenuAfterExport(), without);
}

TEST_F(CalendarSync, AServerThatIsDownChangesNoFileAndIsToldOnce) {
  Open("sync-down", UserLines("http://127.0.0.1:1/"), TheAccount().password,
       ":12\r\n" + Sjis(L"10:00 会議") + "\r\n");
  ASSERT_TRUE(PumpUntil([&] { return StatusText().find(L"同期できませんでした。") != std::wstring::npos; }))
      << Utf8FromWide(StatusText());
  // Two saves of an editor and the retries meanwhile: still one word, no box.
  PostMessageW(calendar_->window(), WM_CALENDAR_RELOAD, 0, 0);
  Pump(3000);
  PostMessageW(calendar_->window(), WM_CALENDAR_RELOAD, 0, 0);
  Pump(4000);
  EXPECT_EQ(Count(StatusText(), L"同期できませんでした。"), 1u) << Utf8FromWide(StatusText());
  EXPECT_FALSE(AnyBox());
  EXPECT_EQ(Snapshot(Folder()), before_);
}

TEST_F(CalendarSync, ARefusedPasswordIsTriedAgainAndTheNextSuccessSaysSo) {
  const std::string collection = MakeCollection("password");
  PutEvent(collection, "party-1", L"誕生会", 20, 18);
  Open("sync-password", UserLines(collection), "wrong", ":12\r\n" + Sjis(L"10:00 会議") + "\r\n");
  ASSERT_TRUE(PumpUntil([&] { return StatusText().find(L"401") != std::wstring::npos; }))
      << Utf8FromWide(StatusText());
  EXPECT_NE(StatusText().find(L"同期できませんでした。"), std::wstring::npos);
  EXPECT_EQ(Snapshot(Folder()), before_);
  EXPECT_FALSE(Synced());

  // The right password: the next retry (1, 2, 4 ... of the test clock's short minutes) syncs
  // without a command and says so.
  ASSERT_EQ(sync::WritePasswordFile(Folder().File(sync::kSyncPasswordFileName), TheAccount().password).result,
            sync::PasswordFileResult::Done);
  EXPECT_TRUE(PumpUntil([&] { return StatusText().find(L"同期しました") != std::wstring::npos; }, 30000))
      << Utf8FromWide(StatusText());
  EXPECT_EQ(StatusText().find(L"同期できませんでした。"), std::wstring::npos);
  EXPECT_NE(Folder().Read(JuneFile()).find(Sjis(L"誕生会")), std::string::npos);
  EXPECT_NE(ServerText(collection).find(Utf8FromWide(L"会議")), std::string::npos);
}

TEST_F(CalendarSync, EveryIntervalTheServersNewEventsComeWithoutACommand) {
  const std::string collection = MakeCollection("interval");
  Open("sync-interval", UserLines(collection) + "min=1\r\n", TheAccount().password);
  ASSERT_TRUE(PumpUntil([&] { return Synced(); }));
  InProcessCalendar::Select(2026, 6, 22);
  PutEvent(collection, "lesson-1", L"ピアノ", 22, 17);
  // A minute of the test clock is a second.
  EXPECT_TRUE(PumpUntil([&] { return MarkOf(22) != 0; }));
  EXPECT_NE(Folder().Read(JuneFile()).find(Sjis(L"ピアノ")), std::string::npos);
  EXPECT_FALSE(AnyBox());
}

TEST_F(CalendarSync, OfSeveralCalendarsTheChosenOneSyncs) {
  const std::string chosen = MakeCollection("chosen");
  MakeCollection("other");
  PutEvent(chosen, "concert-1", L"演奏会", 26, 19);
  // The server's address alone: it holds several calendars and none is chosen.
  Open("sync-several", UserLines(TheAccount().server), TheAccount().password);
  ASSERT_TRUE(PumpUntil([&] { return StatusText().find(L"複数") != std::wstring::npos; }))
      << Utf8FromWide(StatusText());
  EXPECT_FALSE(Synced());
  // The customiser's choice among those found, and its reload.
  Folder().Write("Mirt.ini", std::string(kIni) + "[sync]\r\n" + UserLines(TheAccount().server) +
                                 "calendar=" + chosen + "\r\n");
  PostMessageW(calendar_->window(), WM_CALENDAR_RELOAD, 0, 0);
  InProcessCalendar::Select(2026, 6, 26);
  EXPECT_TRUE(PumpUntil([&] { return MarkOf(26) != 0; })) << Utf8FromWide(StatusText());
  EXPECT_TRUE(PumpUntil([&] { return StatusText().find(L"同期しました") != std::wstring::npos; }));
}

// Another calendar of the family holding the sync: a thread that keeps the mutex until told.
struct OtherSyncer {
  OtherSyncer() {
    thread = CreateThread(nullptr, 0, Hold, this, 0, nullptr);
    WaitForSingleObject(holding, 10000);
  }
  ~OtherSyncer() { End(); }
  static DWORD WINAPI Hold(void* param) {
    auto* self = static_cast<OtherSyncer*>(param);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Mirt95Sync");
    WaitForSingleObject(mutex, 10000);
    SetEvent(self->holding);
    WaitForSingleObject(self->release, INFINITE);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return 0;
  }
  void End() {
    SetEvent(release);
    if (thread == nullptr) return;
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
    thread = nullptr;
  }
  HANDLE holding = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE thread = nullptr;
};

TEST_F(CalendarSync, OnlyOneCalendarSyncsAndTheNextTakesOverWhenItEnds) {
  const std::string collection = MakeCollection("one");
  PutEvent(collection, "trip-1", L"旅行", 25, 9);
  OtherSyncer other;
  Open("sync-one", UserLines(collection) + "min=1\r\n", TheAccount().password);
  InProcessCalendar::Select(2026, 6, 25);
  // Neither at start, nor on its interval, nor on the command.
  PostMessageW(calendar_->window(), WM_SYSCOMMAND, IDM_SYNC_NOW, 0);
  Pump(3000);
  EXPECT_FALSE(Synced());
  EXPECT_EQ(MarkOf(25), 0);
  other.End();
  EXPECT_TRUE(PumpUntil([&] { return MarkOf(25) != 0; }));
  EXPECT_TRUE(Synced());
}

// A server that takes the connection and never answers.
struct SilentServer {
  SilentServer() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at);
    listen(listener, 4);
    int size = sizeof at;
    getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size);
    port = ntohs(at.sin_port);
  }
  ~SilentServer() {
    closesocket(listener);
    WSACleanup();
  }
  // Whether a client waits to be taken.
  bool Called() const {
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(listener, &ready);
    timeval none{0, 0};
    return select(0, &ready, nullptr, nullptr, &none) == 1;
  }
  SOCKET listener = INVALID_SOCKET;
  int port = 0;
};

TEST(CalendarSyncClose, ACalendarClosedDuringASyncEndsAtOnceAndKeepsEveryFile) {
  ASSERT_FALSE(SectionsExist()) << "a calendar is running";
  SilentServer server;
  ProgramFolder folder("sync-close");
  folder.UseTestClock(kToday);
  folder.Write("Mirt.ini", std::string(kIni) + "[sync]\r\nurl=http://127.0.0.1:" + std::to_string(server.port) +
                               "/cal/\r\n");
  folder.Write(JuneFile(), ":12\r\n" + Sjis(L"10:00 会議") + "\r\n");
  const std::map<std::string, std::string> before = Snapshot(folder);
  CalendarRun run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  // The sync at start waits for the server's answer.
  ASSERT_TRUE(WaitUntil([&] { return server.Called(); }, 20000));
  PostMessageW(run.window, WM_CLOSE, 0, 0);
  // Long before the transport's own time-out of a minute.
  const DWORD code = run.process.WaitExit(15000);
  if (code == STILL_ACTIVE) run.process.Kill();
  run.process.Close();
  StopTestClock();
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(Snapshot(folder), before);
}

}  // namespace
}  // namespace mirt::test
