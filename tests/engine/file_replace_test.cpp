// Replacing writes: the temporary's name, a read-only target refused, leftovers of stopped
// writers removed and nothing else, and the system's words and number for a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#else
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "engine/base/file_replace.h"
#include "engine/base/replace_names.h"
#include "engine/base/system_error.h"

namespace {

namespace fs = std::filesystem;

// An id no process has: beyond the host's pid_max and never a Windows process id.
constexpr unsigned long kGoneWriter = 0x7ffffff0;

// Gives each test a directory of its own and removes it with the object, so a test can compare the
// complete list of names without meeting the files of another.
class Folder {
 public:
  // create_directories also succeeds on a directory that is already there, so only the two random
  // numbers in the name keep runs at the same time apart.
  Folder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("mirt_replace_" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
  }
  // Windows does not delete a read-only file, and one test leaves three of them, so the write
  // permission is given back before the folder is removed. Only direct entries are treated, as the
  // tests create nothing deeper.
  ~Folder() {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path_, ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Binary mode keeps "\r\n" as two bytes on Windows too. The stream is a temporary that ends with
  // its statement, so the bytes are flushed and the file is closed before the path is returned.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
    return File(name);
  }
  // A file that cannot be opened reads as an empty string, which the callers notice because they
  // compare with content that is not empty.
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A set makes the comparison independent of the order in which the system lists a directory.
  // Subfolders are listed as well, which the test with a folder named like a temporary relies on.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
  }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

// With perm_options::remove only the three write bits go and the read bits stay, so the content
// can still be compared afterwards.
void MakeReadOnly(const std::string& file) {
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// Looks at the owner's bit alone: the tests own their files, and MakeReadOnly clears that bit
// together with the other two.
bool ReadOnly(const std::string& file) {
  return (fs::status(file).permissions() & fs::perms::owner_write) == fs::perms::none;
}

TEST(TemporaryName, NamesTheTargetAndItsWriter) {
  // The writer's id stands in hexadecimal without a prefix: 0x1a2b becomes "1a2b", followed by a
  // dash, the second number and ".new".
  EXPECT_EQ(mirt::TemporaryName("sch20268.cal", 0x1a2b, 3), "sch20268.cal.1a2b-3.new");
  // Target, writer and older are compared only where temporary is true. A name in the older form
  // carries no id, so its writer is 0. Ids are read as hexadecimal, "20" giving 0x20, and the
  // second number may hold hexadecimal digits as well, as "ff" shows.
  const struct {
    const char* name;
    bool temporary;
    const char* target;
    unsigned long writer;
    bool older;
  } cases[] = {
      {"sch20268.cal.1a2b-3.new", true, "sch20268.cal", 0x1a2b, false},
      {"Mirt.ini.7ffffff0-ff.new", true, "Mirt.ini", kGoneWriter, false},
      {"feed.ics.20-1.new", true, "feed.ics", 0x20, false},
      {"sch20268.cal.new", true, "sch20268.cal", 0, true},   // earlier versions' name
      {"DOFF2026.CAL.new", true, "DOFF2026.CAL", 0, true},
      {"Quib.ini.new", true, "Quib.ini", 0, true},
      {"notes.txt.new", false, "", 0, false},                // no file of the family
      {"feed.ics.new", false, "", 0, false},
      {".cal.new", false, "", 0, false},
      {"sch20268.cal.1a2b.new", false, "", 0, false},       // no number after the writer
      {"sch20268.cal.-3.new", false, "", 0, false},
      {"sch20268.cal.0-3.new", false, "", 0, false},
      {"sch20268.cal.1A2B-3.new", false, "", 0, false},     // written in lower case only
      {"sch20268.cal.123456789-1.new", false, "", 0, false},
      {"sch20268.cal.1a2b-3.new.bak", false, "", 0, false},
      {"sch20268.cal.1a2b-3", false, "", 0, false},
      {".1a2b-3.new", false, "", 0, false},
      {".new", false, "", 0, false},
  };
  for (const auto& c : cases) {
    mirt::TemporaryOf of;
    // An assertion and not an expectation, because the fields of a name that was not parsed say
    // nothing. The result object is new for each row, so no value is carried over from the row
    // before.
    ASSERT_EQ(mirt::ParseTemporaryName(c.name, of), c.temporary) << c.name;
    if (!c.temporary) continue;
    EXPECT_EQ(of.target, c.target) << c.name;
    EXPECT_EQ(of.writer, c.writer) << c.name;
    EXPECT_EQ(of.older, c.older) << c.name;
  }
}

TEST(WriteFileReplacing, WritesTheBytesAndLeavesOnlyTheFile) {
  Folder folder;
  const std::string target = folder.File("sch20268.cal");
  // No target exists yet, so this write creates it; the next one replaces 10 bytes by 100000 and
  // thus takes the path over an existing file.
  ASSERT_EQ(mirt::WriteFileReplacing(target.c_str(), "8\r\nfirst\r\n"), 0u);
  ASSERT_EQ(mirt::WriteFileReplacing(target.c_str(), std::string(100000, 'x')), 0u);
  EXPECT_EQ(folder.Read("sch20268.cal"), std::string(100000, 'x'));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"sch20268.cal"});
}

// On POSIX systems a rename needs write permission for the directory and not for the file it
// replaces, so a rename alone would go through here. The refusal has to come from
// WriteFileReplacing itself.
TEST(WriteFileReplacing, RefusesAReadOnlyTargetAndWritesNothing) {
  Folder folder;
  for (const char* name : {"sch20268.cal", "DOff2026.cal", "Mirt.ini"}) {
    const std::string old = std::string("old content of ") + name + "\r\n";
    const std::string target = folder.Write(name, old);
    MakeReadOnly(target);
#ifdef _WIN32
    EXPECT_EQ(mirt::WriteFileReplacing(target.c_str(), "new"), 5u) << name;  // access denied
#else
    EXPECT_EQ(mirt::WriteFileReplacing(target.c_str(), "new"), static_cast<unsigned long>(EACCES)) << name;
#endif
    // Both the bytes and the read-only state must survive: a writer that lifted the protection
    // first and failed later would pass a check of the content alone.
    EXPECT_EQ(folder.Read(name), old) << name;
    EXPECT_TRUE(ReadOnly(target)) << name;
  }
  // Counted once after the loop, so a temporary left by any of the three refused writes would show
  // as a fourth name.
  EXPECT_EQ(folder.Names().size(), 3u) << "no temporary left";
}

TEST(WriteFileReplacing, RemovesTheLeftoversOfItsTargetOnly) {
  Folder folder;
  // The leftover of the target and that of the other file have the same stopped writer and number;
  // they differ only in the target's name, by one digit. What decides between them is therefore
  // the target alone.
  const std::string gone = mirt::TemporaryName("sch20268.cal", kGoneWriter, 1);
  const std::string otherFile = mirt::TemporaryName("sch20269.cal", kGoneWriter, 1);
  folder.Write(gone, "half a file");
  // The older form names no writer that could be looked up, and it is still expected to go.
  folder.Write("sch20268.cal.new", "an earlier version's half");
  folder.Write(otherFile, "another file's half");
  folder.Write("sch20268.cal.bak", "the user's copy");
  // The target is not there before this call, so the removal of leftovers does not depend on
  // replacing an existing file.
  ASSERT_EQ(mirt::WriteFileReplacing(folder.File("sch20268.cal").c_str(), "8\r\n"), 0u);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"sch20268.cal", otherFile, "sch20268.cal.bak"}));
}

TEST(RemoveStaleTemporaries, RemovesStoppedWritersLeftoversAndNoOtherFile) {
  Folder folder;
  // Gives a name with the writer 0, which ParseTemporaryName refuses like "sch20268.cal.0-3.new"
  // above. It therefore counts as an ordinary file, whatever its ending.
  const std::string mine = mirt::TemporaryName("sch20268.cal", 0, 1);  // no writer: kept
  const std::string leftovers[] = {mirt::TemporaryName("sch20268.cal", kGoneWriter, 1),
                                   mirt::TemporaryName("Mirt.ini", kGoneWriter, 2),
                                   "DOff2026.cal.new", "Quib.ini.new"};
  // Near misses of the pattern: the target itself, ".new" after names outside the family, a writer
  // without its number, and another ending.
  const std::string others[] = {"sch20268.cal", "notes.txt.new", "feed.ics.new", "a.cal.1a2b.new",
                                "sch20268.cal.bak", mine};
  for (const std::string& name : leftovers) folder.Write(name, "half");
  for (const std::string& name : others) folder.Write(name, "kept");
  // A folder whose name fits the older form exactly. It must neither be removed nor counted, so
  // the name alone is not enough for a removal.
  fs::create_directory(folder.File("bir20268.cal.new"));
  // The result is the number of files removed, one for each entry of leftovers.
  EXPECT_EQ(mirt::RemoveStaleTemporaries(folder.Path()), 4);
  std::set<std::string> expected(std::begin(others), std::end(others));
  expected.insert("bir20268.cal.new");
  EXPECT_EQ(folder.Names(), expected);
  for (const std::string& name : others) EXPECT_EQ(folder.Read(name), "kept") << name;
  // A folder that does not exist holds nothing to remove and gives 0, not an error.
  EXPECT_EQ(mirt::RemoveStaleTemporaries(folder.File("no such folder")), 0);
}

// Another process that runs while the test does.
unsigned long RunningProcess() {
#ifdef _WIN32
  unsigned long found = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  // Process32First fails unless the structure's size is set beforehand.
  entry.dwSize = sizeof entry;
  // Stops at the first process that is neither id 0, which would read as no writer, nor this one,
  // which the test adds under its own id. If none is found the result stays 0 and the caller's
  // assertion reports it.
  for (BOOL more = Process32First(snapshot, &entry); more && found == 0; more = Process32Next(snapshot, &entry))
    if (entry.th32ProcessID != 0 && entry.th32ProcessID != GetCurrentProcessId()) found = entry.th32ProcessID;
  CloseHandle(snapshot);
  return found;
#else
  // Process 1 exists for as long as the system or the container runs, so no child has to be
  // started and kept alive.
  return 1;
#endif
}

unsigned long ThisProcess() {
#ifdef _WIN32
  return GetCurrentProcessId();
#else
  return static_cast<unsigned long>(getpid());
#endif
}

// The counterpart of the leftovers tests: the names have the same form, but their writers are
// running, so both kinds of call, for the whole folder and for one target, must leave them alone.
TEST(RemoveStaleTemporaries, KeepsTheTemporariesOfWritersThatRun) {
  Folder folder;
  const unsigned long other = RunningProcess();
  // With the id 0 the name would not be a temporary's at all, and the test would pass without
  // checking a running writer.
  ASSERT_NE(other, 0u);
  const std::set<std::string> names = {mirt::TemporaryName("sch20268.cal", other, 7),
                                       mirt::TemporaryName("sch20268.cal", ThisProcess(), 99)};
  for (const std::string& name : names) folder.Write(name, "being written");
  EXPECT_EQ(mirt::RemoveStaleTemporaries(folder.Path()), 0);
  EXPECT_EQ(mirt::RemoveStaleTemporaries(folder.Path(), "sch20268.cal"), 0);
  EXPECT_EQ(folder.Names(), names);
}

// The words are those of the system the tests run on.
TEST(SystemErrorWords, GiveTheSystemsWordsAndNumber) {
#ifdef _WIN32
  EXPECT_EQ(mirt::SystemErrorWords(112), "Disk full. (112)");
  EXPECT_EQ(mirt::SystemErrorWords(5), "Access denied. (5)");
#else
  // The number in brackets is the errno value, here with Linux's numbers: 28 for ENOSPC and 13 for
  // EACCES.
  EXPECT_EQ(mirt::SystemErrorWords(ENOSPC), "No space left on device (28)");
  EXPECT_EQ(mirt::SystemErrorWords(EACCES), "Permission denied (13)");
#endif
}

#ifndef _WIN32
// A writer stopped by the system in the middle of its write (here: beyond the size the
// process may write), as a kill stops it: its temporary is left, the target is whole, and
// the next write of the target removes the temporary.
TEST(WriteFileReplacing, AWriterKilledHalfwayLeavesTheOldFileAndTheNextWriteCleansUp) {
  Folder folder;
  const std::string target = folder.Write("sch20268.cal", "8\r\nold\r\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The write of 1 MiB passes the limit of 4096 bytes, and the system then sends SIGXFSZ, whose
    // default action ends the process. The limit is set in the child only, so the parent can still
    // write the file in full later.
    const rlimit small{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &small);
    mirt::WriteFileReplacing(target.c_str(), std::string(1 << 20, 'x'));
    // Reached only if the write returns. _exit ends the child without running the folder's
    // destructor, which would delete the files under the parent, or the rest of the test program;
    // the parent then sees a normal exit and its WIFSIGNALED check fails.
    _exit(0);
  }
  int status = 0;
  // Besides giving the status, waiting releases the child's id. An ended child that was not waited
  // for still occupies its id, and the later write could take it for a running writer and keep its
  // temporary.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "killed in the write";
  EXPECT_EQ(folder.Read("sch20268.cal"), "8\r\nold\r\n");
  std::set<std::string> names = folder.Names();
  // Exactly the target and one temporary; with the target's name erased, the first name of the set
  // is the temporary.
  ASSERT_EQ(names.size(), 2u);
  names.erase("sch20268.cal");
  mirt::TemporaryOf left;
  ASSERT_TRUE(mirt::ParseTemporaryName(*names.begin(), left)) << *names.begin();
  // The id in the name is that of the process that wrote, the child, which is what lets a later
  // writer find out that it is gone.
  EXPECT_EQ(left.writer, static_cast<unsigned long>(child));
  EXPECT_EQ(left.target, "sch20268.cal");
  ASSERT_EQ(mirt::WriteFileReplacing(target.c_str(), "8\r\nnew\r\n"), 0u);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"sch20268.cal"});
  EXPECT_EQ(folder.Read("sch20268.cal"), "8\r\nnew\r\n");
}

// A write that runs out of room (here: the size the process may write) fails with the
// system's code and leaves the old file and no temporary.
TEST(WriteFileReplacing, AFullDiskKeepsTheOldFile) {
  Folder folder;
  const std::string target = folder.Write("DOff2026.cal", "old");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // With the signal ignored, a write beyond the limit returns EFBIG instead of ending the process,
  // so this test can run in the test program itself without a child.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
  // again, so lowering that one would bind the tests that follow.
  const rlimit small{4096, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const unsigned long error = mirt::WriteFileReplacing(target.c_str(), std::string(1 << 16, '0'));
  // Limit and handler are put back before the first expectation, so that neither a report written
  // to a file nor a later test runs under them.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(error, static_cast<unsigned long>(EFBIG));
  EXPECT_EQ(folder.Read("DOff2026.cal"), "old");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"DOff2026.cal"});
}

TEST(WriteFileReplacing, TheReplacedFileKeepsItsPermissions) {
  Folder folder;
  const std::string target = folder.Write("Mirt.ini", "[env]\r\n");
  // Sets 0640 exactly, since permissions replaces the mode by default. A newly made file gets its
  // mode from the umask, so the replacement has to take over the old file's mode.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(mirt::WriteFileReplacing(target.c_str(), "[env]\r\ntip=1\r\n"), 0u);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
#endif

}  // namespace
