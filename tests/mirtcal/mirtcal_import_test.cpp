// mirtcal import in process on both trees: an import exported again, a --dir spelled in
// ANSI bytes and one that is a file, and on Windows the family's file mutex held by another
// program's save, which makes the import wait and then refuse the files without touching them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/base/sjis_literal.h"
#include "mirtcal/commands.h"

#ifdef _WIN32
#include <windows.h>

#include <thread>

#include "family/win32/family_mutex.h"
#else
#include <sys/stat.h>
#endif

namespace {

struct Result {
  int code;
  std::string out, err;
};

Result RunTool(mirtcal::CommandFunction command, std::vector<std::string> args) {
  std::string outText, errText;
  mirtcal::TextSink out(outText), err(errText);
  mirtcal::CommandContext context{out, err, ""};
  mirtcal::CommandArgs views(args.begin(), args.end());
  const int code = command(views, context);
  return {code, outText, errText};
}

class Folder {
 public:
  Folder() {
    path_ = std::filesystem::temp_directory_path() /
            ("mirtcal import " + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "data");
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Data() const { return (path_ / "data").string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string file = (path_ / name).string();
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(path_ / "data" / name); }

 private:
  std::filesystem::path path_;
};

const char kCalendar[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
    "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260105T013000Z\r\nSUMMARY:standup\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20260107\r\nRRULE:FREQ=WEEKLY\r\n"
    "SUMMARY:swim\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

TEST(MirtcalImport, WhatIsImportedIsExportedAgain) {
  Folder folder;
  const std::string ics = folder.Write("in.ics", kCalendar);
  Result r = RunTool(mirtcal::RunImportCommand,
                 {ics, "--dir", folder.Data(), "--from", "2025-06-01", "--to", "2026-03-31"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 2, already there 0, refused 0, updated 0\n");
  EXPECT_TRUE(folder.Has("sch20261.cal"));
  EXPECT_FALSE(folder.Has("schedulw.cal"));  // it starts inside the range: one-offs
  r = RunTool(mirtcal::RunIcsCommand,
          {"2026-01-01", "2026-01-31", "--dir", folder.Data(), "--schedules", "--no-holidays"});
  ASSERT_EQ(r.code, 0) << r.err;
  // 01:30 UTC is 10:30 in Japan: a timed event again, its time out of the summary.
  EXPECT_NE(r.out.find("DTSTART;TZID=Asia/Tokyo:20260105T103000\r\nTRANSP:OPAQUE\r\n"
                       "SUMMARY:standup\r\n"),
            std::string::npos);
  std::size_t swims = 0;
  for (std::size_t at = 0; (at = r.out.find("SUMMARY:swim\r\n", at)) != std::string::npos; ++at) ++swims;
  EXPECT_EQ(swims, 4u);  // the Wednesdays of January from the 7th
  r = RunTool(mirtcal::RunImportCommand,
          {ics, "--dir", folder.Data(), "--from", "2025-06-01", "--to", "2026-03-31"});
  EXPECT_EQ(r.out, "imported 0, already there 2, refused 0, updated 0\n");
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(f.path(), std::ios::binary);
    files[f.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// Each event of an export by its start and summary, sorted: the same events, whatever
// their UIDs (an entry's place within its day).
std::vector<std::string> Summaries(const std::string& ics) {
  std::vector<std::string> events;
  std::string start;
  for (std::size_t at = 0, end; (end = ics.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = ics.substr(at, end - at);
    if (line.rfind("DTSTART", 0) == 0) start = line;
    if (line.rfind("SUMMARY:", 0) == 0) events.push_back(start + " " + line);
  }
  std::sort(events.begin(), events.end());
  return events;
}

// Shift-JIS fixture lines of every kind: a tab, a timed line, a moved monthly entry,
// birthdays with and without a year.
const std::pair<const char*, const char*> kEveryKind[] = {
    {"sch20268.cal", ":11\r\n10:00 \x89\xEF\x8B\x63\r\nA\tB\r\n:20\r\nplain\r\n"},  // 会議
    {"schyear8.cal", ":15\r\nyearly one\r\n"},
    {"schedule.cal", ":10\r\nmonthly one\r\n"},
    {"schedulf.cal", ":15\r\nmoved later\r\n"},
    {"schedulw.cal", ":3\r\nweekly one\r\n"},
    {"birthda8.cal", ":17 1955\r\nSuzuki\r\n:17\r\nSato\r\n"},
};

TEST(MirtcalImport, ItsOwnExportIntoItsOwnFolderChangesNoByte) {
  Folder folder;
  for (const auto& [name, bytes] : kEveryKind)
    std::ofstream(folder.Data() + "/" + name, std::ios::binary) << bytes;
  Result r = RunTool(mirtcal::RunIcsCommand,
                     {"2026-07-01", "2026-09-30", "--dir", folder.Data(), "--rokuyou", "--lunar",
                      "--koyomi", "--days-off", "--schedules", "--birthdays"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string ics = folder.Write("export.ics", r.out);
  const auto before = FolderBytes(folder.Data());
  r = RunTool(mirtcal::RunImportCommand,
              {ics, "--dir", folder.Data(), "--from", "2026-07-01", "--to", "2026-09-30"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("imported 0, ", 0), 0u) << r.out;
  EXPECT_EQ(FolderBytes(folder.Data()), before);

  // Into another folder the entries come, the calendar's own facts (山の日 among them) not.
  const std::string other = folder.Data() + "/../other";
  std::filesystem::create_directories(other);
  r = RunTool(mirtcal::RunImportCommand,
              {ics, "--dir", other, "--from", "2026-07-01", "--to", "2026-09-30"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto imported = FolderBytes(other);
  ASSERT_EQ(imported.count("sch20268.cal"), 1u);
  const std::string& august = imported.at("sch20268.cal");
  EXPECT_NE(august.find("plain\r\n"), std::string::npos);
  EXPECT_EQ(august.find("\x8E\x52\x82\xCC\x93\xFA"), std::string::npos) << august;  // 山の日
  // The export writes a tab as the list shows it, spaces to the next column of eight, and
  // those come back; the timed line as it stood, after the day's all-day lines.
  EXPECT_NE(august.find(":11\r\nA       B\r\n10:00 \x89\xEF\x8B\x63\r\n"), std::string::npos)
      << august;
  // Exported from there again, the same events.
  const std::string again = folder.Write(
      "again.ics", RunTool(mirtcal::RunIcsCommand, {"2026-07-01", "2026-09-30", "--dir", other,
                                                     "--schedules", "--birthdays", "--no-holidays"}).out);
  r = RunTool(mirtcal::RunIcsCommand, {"2026-07-01", "2026-09-30", "--dir", folder.Data(),
                                       "--schedules", "--birthdays", "--no-holidays"});
  std::ifstream in(again, std::ios::binary);
  EXPECT_EQ(Summaries(std::string(std::istreambuf_iterator<char>(in), {})), Summaries(r.out));
  EXPECT_GT(Summaries(r.out).size(), 3u);
}

std::string Event(const char* uid, const char* start, const char* summary,
                  const char* more = "") {
  return std::string("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTART" + start + "\r\n" + more +
         "SUMMARY:" + summary + "\r\nEND:VEVENT\r\n";
}

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n";
}

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The same events imported again: a moved, a retitled, a shortened and an unchanged one,
// and one whose imported line the user edited meanwhile, which stays.
TEST(MirtcalImport, AnEventImportedAgainReplacesWhatItWroteWhenItChanged) {
  Folder folder;
  const std::vector<std::string> range = {"--dir", folder.Data(), "--from", "2026-01-01",
                                          "--to", "2026-01-31"};
  auto import = [&](const std::string& text) {
    std::vector<std::string> args = {folder.Write("in.ics", text)};
    args.insert(args.end(), range.begin(), range.end());
    return RunTool(mirtcal::RunImportCommand, args);
  };
  Result r = import(Calendar(Event("move@x", ":20260105T010000Z", "Meeting") +
                             Event("title@x", ";VALUE=DATE:20260106", "Old title") +
                             Event("short@x", ";VALUE=DATE:20260107", "Course",
                                   "RRULE:FREQ=DAILY;COUNT=3\r\n") +
                             Event("same@x", ";VALUE=DATE:20260110", "Same") +
                             Event("edit@x", ";VALUE=DATE:20260111", "Edit me")));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 5, already there 0, refused 0, updated 0\n");
  const std::string file = folder.Data() + "/sch20261.cal";
  EXPECT_EQ(ReadBytes(file), ":5\r\n10:00 Meeting\r\n:6\r\nOld title\r\n:7\r\nCourse\r\n"
                             ":8\r\nCourse\r\n:9\r\nCourse\r\n:10\r\nSame\r\n"
                             ":11\r\nEdit me\r\n");
  EXPECT_TRUE(folder.Has("MirtImport.led"));
  // The user edits one imported line.
  std::string edited = ReadBytes(file);
  edited.replace(edited.find("Edit me"), 7, "Edit me (mine)");
  std::ofstream(file, std::ios::binary) << edited;

  const std::string changed =
      Calendar(Event("move@x", ":20260105T020000Z", "Meeting") +
               Event("title@x", ";VALUE=DATE:20260106", "New title") +
               Event("short@x", ";VALUE=DATE:20260107", "Course", "RRULE:FREQ=DAILY;COUNT=2\r\n") +
               Event("same@x", ";VALUE=DATE:20260110", "Same") +
               Event("edit@x", ";VALUE=DATE:20260111", "Edited upstream"));
  r = import(changed);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 0, already there 1, refused 0, updated 4\n");
  EXPECT_EQ(r.err,
            "kept edit@x (\"Edited upstream\", 2026-01-11): a line edited since the import stays as it is\n");
  const std::string after = ":5\r\n11:00 Meeting\r\n:6\r\nNew title\r\n:7\r\nCourse\r\n"
                            ":8\r\nCourse\r\n:10\r\nSame\r\n"
                            ":11\r\nEdit me (mine)\r\nEdited upstream\r\n";
  EXPECT_EQ(ReadBytes(file), after);

  // Once more: nothing changed, nothing written.
  r = import(changed);
  EXPECT_EQ(r.out, "imported 0, already there 5, refused 0, updated 0\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadBytes(file), after);
}

// A dry run writes nothing; the undo puts every byte back, and after a change by another
// program (an editor's save on an imported day) takes out only the import's lines.
TEST(MirtcalImport, DryRunWritesNothingAndUndoPutsEveryByteBack) {
  Folder folder;
  const std::string file = folder.Data() + "/sch20261.cal";
  std::ofstream(file, std::ios::binary) << ":5\nmine\n:9\nother\n";  // LF, as another tool wrote it
  const auto before = FolderBytes(folder.Data());
  const std::string ics = folder.Write(
      "in.ics", Calendar(Event("a@x", ";VALUE=DATE:20260105", "First") +
                         Event("b@x", ";VALUE=DATE:20260107", "Second")));
  const std::vector<std::string> args = {ics, "--dir", folder.Data(), "--from", "2026-01-01",
                                         "--to", "2026-01-31"};
  std::vector<std::string> dry = args;
  dry.push_back("--dry-run");
  Result r = RunTool(mirtcal::RunImportCommand, dry);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 2, already there 0, refused 0, updated 0\ndry run: nothing written\n");
  EXPECT_EQ(FolderBytes(folder.Data()), before);

  r = RunTool(mirtcal::RunImportCommand, args);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(FolderBytes(folder.Data()), before);
  const std::vector<std::string> undo = {"--undo", "--dir", folder.Data()};
  r = RunTool(mirtcal::RunImportCommand, undo);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "undone: 2 files as they were, 0 changed since with the import's 0 lines taken out\n");
  EXPECT_EQ(FolderBytes(folder.Data()), before);
  r = RunTool(mirtcal::RunImportCommand, undo);
  EXPECT_EQ(r.code, mirtcal::kExitFailed);
  EXPECT_EQ(r.err, "mirtcal import: there is no import to undo\n");

  // Imported again, then an editor adds a line to an imported day: that line stays.
  r = RunTool(mirtcal::RunImportCommand, args);
  ASSERT_EQ(r.code, 0) << r.err;
  std::string saved = ReadBytes(file);
  saved.insert(saved.find("First\r\n") + 7, "Pelk line\r\n");
  std::ofstream(file, std::ios::binary) << saved;
  r = RunTool(mirtcal::RunImportCommand, undo);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "undone: 1 files as they were, 1 changed since with the import's 2 lines taken out\n");
  EXPECT_EQ(ReadBytes(file), ":5\nmine\nPelk line\r\n:9\nother\n");
  EXPECT_FALSE(folder.Has("MirtImport.led"));
}

// Timed events written with their span: a range on one day, a start alone without a
// length, and Fri 20:00 to Sun 10:00 as its start, its text and its end (〜 is 81 60).
TEST(MirtcalImport, TimedEventsKeepTheirSpan) {
  Folder folder;
  const std::string ics = folder.Write(
      "in.ics",
      Calendar(Event("trip@x", ";TZID=Asia/Tokyo:20260109T200000", "Trip",
                     "DTEND;TZID=Asia/Tokyo:20260111T100000\r\n") +
               Event("talk@x", ":20260105T053000Z", "Talk", "DURATION:PT1H\r\n") +
               Event("call@x", ";TZID=Asia/Tokyo:20260106T090000", "Call") +
               Event("late@x", ";TZID=Asia/Tokyo:20260107T220000", "Late",
                     "DTEND;TZID=Asia/Tokyo:20260108T000000\r\n")));
  Result r = RunTool(mirtcal::RunImportCommand,
                     {ics, "--dir", folder.Data(), "--from", "2026-01-01", "--to", "2026-01-31"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 4, already there 0, refused 0, updated 0\n");
  EXPECT_EQ(ReadBytes(folder.Data() + "/sch20261.cal"),
            ":5\r\n14:30\x81\x60" "15:30 Talk\r\n:6\r\n09:00 Call\r\n"
            ":7\r\n22:00\x81\x60" "24:00 Late\r\n"
            ":9\r\n20:00 Trip\r\n:10\r\nTrip\r\n:11\r\n\x81\x60" "10:00 Trip\r\n");
}

// New lines go into their day in time order: all-day ones after the all-day lines there,
// timed ones by their start; the lines that were there keep their order.
TEST(MirtcalImport, NewLinesGoIntoTheirDayInTimeOrder) {
  Folder folder;
  const std::string file = folder.Data() + "/sch20261.cal";
  std::ofstream(file, std::ios::binary) << ":5\r\nA\r\n09:00 b\r\n";
  const std::string ics = folder.Write(
      "in.ics", Calendar(Event("e@x", ";TZID=Asia/Tokyo:20260105T100000", "e") +
                         Event("c@x", ";VALUE=DATE:20260105", "C") +
                         Event("d@x", ";TZID=Asia/Tokyo:20260105T080000", "d") +
                         Event("f@x", ";TZID=Asia/Tokyo:20260105T010000", "f")));
  Result r = RunTool(mirtcal::RunImportCommand,
                     {ics, "--dir", folder.Data(), "--from", "2026-01-01", "--to", "2026-01-31"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadBytes(file), ":5\r\nA\r\nC\r\n01:00 f\r\n08:00 d\r\n09:00 b\r\n10:00 e\r\n");
}

// A folder made through the narrow API, its name the bytes as they stand.
bool MakeFolder(const std::string& path) {
#ifdef _WIN32
  return CreateDirectoryA(path.c_str(), nullptr) != 0;
#else
  return mkdir(path.c_str(), 0777) == 0;
#endif
}

TEST(MirtcalImport, TakesDirAsTheArgumentsSpellItAndRefusesAFileThere) {
  Folder folder;
  const std::string ics = folder.Write("in.ics", kCalendar);
  // 日付 in Shift-JIS: the ANSI bytes of a Japanese folder name under code page 932.
  const std::string named = folder.Data() + "/\x93\xFA\x95\x74";
  ASSERT_TRUE(MakeFolder(named));
  Result r = RunTool(mirtcal::RunImportCommand,
                     {ics, "--dir", named, "--from", "2026-01-01", "--to", "2026-01-31"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 2, already there 0, refused 0, updated 0\n");
  r = RunTool(mirtcal::RunIcsCommand,
              {"2026-01-01", "2026-01-31", "--dir", named, "--schedules", "--no-holidays"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("DTSTART;TZID=Asia/Tokyo:20260105T103000\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("SUMMARY:standup\r\n"), std::string::npos);

  for (mirtcal::CommandFunction command : {mirtcal::RunImportCommand, mirtcal::RunIcsCommand}) {
    const bool import = command == mirtcal::RunImportCommand;
    r = import ? RunTool(command, {ics, "--dir", ics}) : RunTool(command, {"2026-01-01", "2026-01-31", "--dir", ics});
    EXPECT_EQ(r.code, mirtcal::kExitBadArguments);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("mirtcal ") + (import ? "import" : "ics") + ": the directory '" + ics +
                         "' does not exist\n");
  }
  // the FILE itself a folder
  r = RunTool(mirtcal::RunImportCommand, {named, "--dir", named});
  EXPECT_EQ(r.code, mirtcal::kExitBadArguments);
  EXPECT_EQ(r.err, "mirtcal import: '" + named + "' is a folder\n");
}

// The system's words for a read-only file, in the language of the test's system.
std::string ReadOnlyWords() {
#ifdef _WIN32
  return GetACP() == 932 ? "\xE3\x82\xA2\xE3\x82\xAF\xE3\x82\xBB\xE3\x82\xB9\xE3\x81\x8C"
                           "\xE6\x8B\x92\xE5\x90\xA6\xE3\x81\x95\xE3\x82\x8C\xE3\x81\xBE"
                           "\xE3\x81\x97\xE3\x81\x9F\xE3\x80\x82 (5)"  // アクセスが拒否されました。
                         : "Access denied. (5)";
#else
  return "Permission denied (13)";
#endif
}

TEST(MirtcalImport, RefusesAReadOnlyScheduleFileWithTheSystemsReasonAndFinishesOnceWritable) {
  Folder folder;
  const std::string ics = folder.Write("in.ics", kCalendar);
  const std::string old = "9\r\nthe user's own entry\r\n";
  const std::string january = folder.Write("data/sch20261.cal", old);
  namespace fs = std::filesystem;
  const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(january, writable, fs::perm_options::remove);
  const std::vector<std::string> args = {ics, "--dir", folder.Data(), "--from", "2026-01-01",
                                         "--to", "2026-01-31"};
  Result r = RunTool(mirtcal::RunImportCommand, args);
  EXPECT_EQ(r.code, 1);
  // The weekly event goes into the weekly file; the January one is not written.
  EXPECT_EQ(r.out, "imported 1, already there 0, refused 1, updated 0\n");
  EXPECT_NE(r.err.find("mirtcal import: cannot write '"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("sch20261.cal': " + ReadOnlyWords() + "\n"), std::string::npos) << r.err;
  std::ifstream in(january, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
  EXPECT_EQ(fs::status(january).permissions() & fs::perms::owner_write, fs::perms::none);
  in.close();
  // Writable again: the same import completes, and a third adds nothing twice.
  fs::permissions(january, fs::perms::owner_write, fs::perm_options::add);
  r = RunTool(mirtcal::RunImportCommand, args);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 1, already there 1, refused 0, updated 0\n");
  r = RunTool(mirtcal::RunImportCommand, args);
  EXPECT_EQ(r.out, "imported 0, already there 2, refused 0, updated 0\n");
}

TEST(MirtcalImport, AnEventWithoutASummaryIsUntitledNotAnEmptyLine) {
  Folder folder;
  const std::string ics = folder.Write(
      "in.ics",
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:quiet\r\n"
      "DTSTART;VALUE=DATE:20260109\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  const Result r = RunTool(mirtcal::RunImportCommand,
                           {ics, "--dir", folder.Data(), "--from", "2026-01-01", "--to", "2026-01-31"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in((std::filesystem::path(folder.Data()) / "sch20261.cal").string(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            std::string(":9\r\n") + mirt::Sjis(u8"(無題)").c_str() + "\r\n");
}

TEST(MirtcalImport, EveryCommandRefusesAFolderThatDoesNotExist) {
  Folder folder;
  const std::string typo = folder.Data() + "/TYPO";
  const std::string ics = folder.Write("in.ics", kCalendar);
  const struct {
    const char* name;
    mirtcal::CommandFunction command;
    std::vector<std::string> args;
  } cases[] = {
      {"month", mirtcal::RunMonthCommand, {"2026", "8"}},
      {"grid", mirtcal::RunGridCommand, {"2026", "8"}},
      {"list", mirtcal::RunListCommand, {"2026", "8", "1"}},
      {"reminder", mirtcal::RunReminderCommand, {"2026", "8", "1"}},
      {"ics", mirtcal::RunIcsCommand, {"2026-01-01", "2026-01-31"}},
      {"import", mirtcal::RunImportCommand, {ics}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--dir", typo});
    const Result r = RunTool(c.command, args);
    EXPECT_EQ(r.code, mirtcal::kExitBadArguments) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.err, std::string("mirtcal ") + c.name + ": the directory '" + typo + "' does not exist\n")
        << c.name;
  }
}

#ifdef _WIN32
TEST(MirtcalImport, WaitsForTheFamilysFileMutexThenRefusesTheFiles) {
  Folder folder;
  const std::string ics = folder.Write("in.ics", kCalendar);
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread other([&] {  // another program's save, holding the mutex throughout
    HANDLE mutex = CreateMutexA(nullptr, TRUE, mirt::kFamilyFileMutex);
    SetEvent(held);
    WaitForSingleObject(release, INFINITE);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  });
  WaitForSingleObject(held, INFINITE);
  const DWORD before = GetTickCount();
  Result r = RunTool(mirtcal::RunImportCommand,
                 {ics, "--dir", folder.Data(), "--from", "2026-01-01", "--to", "2026-01-31"});
  const DWORD waited = GetTickCount() - before;
  SetEvent(release);
  other.join();
  CloseHandle(held);
  CloseHandle(release);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "imported 0, already there 0, refused 2, updated 0\n");
  EXPECT_NE(r.err.find("another program of the family is writing its files"), std::string::npos);
  EXPECT_NE(r.err.find("refused a (\"standup\", 2026-01-05): "), std::string::npos);
  EXPECT_GE(waited, mirt::kFamilyFileWait / 2);  // it waited as the editors wait
  EXPECT_FALSE(folder.Has("sch20261.cal"));
  // once the mutex is free, the same import goes in
  r = RunTool(mirtcal::RunImportCommand,
          {ics, "--dir", folder.Data(), "--from", "2026-01-01", "--to", "2026-01-31"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 2, already there 0, refused 0, updated 0\n");
}
#endif

}  // namespace
