// Two calendar processes on one set of named sections: the same bytes at the same offsets,
// the instance count in both closing orders, and a fresh set after every process ended.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "family/day_section.h"
#include "family/path_refusal.h"
#include "family/win32/shared_sections.h"
#include "family/win32/wide_text.h"

using namespace mirt;

namespace {

// The process id in the name keeps two runs at once apart. GetTempPathA ends its result with a
// backslash, so the name is joined on directly, and a folder that already exists is used as it is.
std::string TempDir() {
  char base[MAX_PATH];
  GetTempPathA(sizeof base, base);
  std::string dir = std::string(base) + "mirt-sections-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Keeps the text up to and including the last backslash, so section_peer.exe has to lie beside the
// test program.
std::string PeerPath() {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path(self);
  return path.substr(0, path.rfind('\\') + 1) + "section_peer.exe";
}

// Runs section_peer and steps it through two named events. The constructor returns after the ready
// wait, when the peer has written its section bytes; Release lets it go on to close and waits for
// its end.
class Peer {
 public:
  explicit Peer(const std::string& report) : report_(report) {
    // The peer only opens these events and exits with 2 if one is missing, so both are created
    // before it starts. The release event is manual-reset and stays set, so a Peer must be
    // destroyed before the next one is made.
    ready_ = CreateEventA(nullptr, FALSE, FALSE, "MirtTestPeerReady");
    release_ = CreateEventA(nullptr, TRUE, FALSE, "MirtTestPeerRelease");
    std::string command = "\"" + PeerPath() + "\" \"" + report + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &si, &pi_) != 0;
    // A peer that cannot open the sections signals ready too and then exits with 3, so that
    // failure shows in the code Release returns.
    if (started_) WaitForSingleObject(ready_, 60000);
  }
  // Ends the peer even when an ASSERT leaves the test early; after an explicit Release the call
  // here does nothing.
  ~Peer() {
    Release();
    CloseHandle(ready_);
    CloseHandle(release_);
  }
  bool started() const { return started_; }
  // Returns the peer's exit code, or 99 when no peer is running. Clearing started_ keeps the
  // process handles from being closed twice.
  DWORD Release() {
    if (!started_) return 99;
    SetEvent(release_);
    WaitForSingleObject(pi_.hProcess, 60000);
    DWORD code = 99;
    GetExitCodeProcess(pi_.hProcess, &code);
    CloseHandle(pi_.hProcess);
    CloseHandle(pi_.hThread);
    started_ = false;
    return code;
  }
  // Reads the file anew on each call: before Release it holds the section bytes, afterwards eight
  // more for the count and the last-calendar flag.
  std::vector<char> Report() const {
    std::ifstream in(report_, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string report_;
  HANDLE ready_, release_;
  PROCESS_INFORMATION pi_ = {};
  bool started_ = false;
};

const char* Bytes(const void* p) { return static_cast<const char*>(p); }
// Copies the bytes because an offset into the report need not be aligned; four bytes from it must
// lie inside the vector.
std::int32_t Int32At(const std::vector<char>& v, std::size_t at) {
  std::int32_t x;
  std::memcpy(&x, v.data() + at, 4);
  return x;
}

TEST(SharedSections, TwoProcessesShareOneSetAndCountInstances) {
  const std::string dir = TempDir();
  WriteFile(dir + "\\Mirt.ini",
            "[style]\r\nsps=1\r\nhdt=30\r\n[dir]\r\nschpath=C:\\Schedules\r\n"
            "[datetp2]\r\nyear1=2\r\n[menu]\r\nsch3=0\r\n");
  WriteFile(dir + "\\Quib.ini", "[datetp0]\r\nyear1=4\r\n");

  SectionSet first;
  ASSERT_TRUE(CreateSharedSections(first, (dir + "\\Mirt.exe").c_str()));
  ASSERT_NE(first.mutex, nullptr);
  // The first calendar does not count itself: 0 means one calendar, and each later one adds 1.
  EXPECT_EQ(first.views.mirt->instanceCount, 0);
  SetTodayFromClock(*first.views.day, {2026, 12, 18, 5});
  PublishSelectedDate(*first.views.day, {24, 12, 2026, 4, 0, 0});
  first.views.ovl->pred = 77;  // not a setting: gone once every process has ended

  const std::string report = dir + "\\peer.bin";
  {
    Peer second(report);
    ASSERT_TRUE(second.started());
    EXPECT_EQ(first.views.mirt->instanceCount, 1);
    std::vector<char> seen = second.Report();
    std::size_t total = 0;
    for (std::uint32_t size : kSectionSizes) total += size;
    ASSERT_EQ(seen.size(), total);

    // Byte for byte what this process sees, and the fields at their agreed offsets.
    const void* views[kSectionCount] = {first.views.day,   first.views.dat,   first.views.path,
                                        first.views.color, first.views.font,  first.views.dateTp,
                                        first.views.style, first.views.env,   first.views.mirt,
                                        first.views.ovl,   first.views.menu};
    // Keeps where each section starts in the report, so the checks below can use offsets within a
    // section.
    std::size_t at[kSectionCount], offset = 0;
    for (int i = 0; i < kSectionCount; ++i) {
      at[i] = offset;
      EXPECT_EQ(std::memcmp(seen.data() + offset, Bytes(views[i]), kSectionSizes[i]), 0)
          << kSectionNames[i];
      offset += kSectionSizes[i];
    }
    EXPECT_EQ(Int32At(seen, at[SECTION_DAY] + 8), 2026);
    EXPECT_EQ(Int32At(seen, at[SECTION_DAY] + 24), 24);
    EXPECT_EQ(Int32At(seen, at[SECTION_DAY] + 40), 6);
    // The path texts are 260 bytes apart, the size of MAX_PATH: 1820 is 7 * 260.
    EXPECT_STREQ(seen.data() + at[SECTION_PATH] + 260, "C:\\Schedules");
    EXPECT_EQ(std::string(seen.data() + at[SECTION_PATH] + 1820), dir + "\\Mirt.ini");
    EXPECT_EQ(Int32At(seen, at[SECTION_STYLE] + 76), 1);
    EXPECT_EQ(Int32At(seen, at[SECTION_STYLE] + 84), 30);
    // Offset 2 * 28 + 4 = 60 holds the 2 from Mirt.ini and offset 188 the 4 from Quib.ini: both
    // files fill this one section.
    EXPECT_EQ(Int32At(seen, at[SECTION_DATETP] + 2 * 28 + 4), 2);
    EXPECT_EQ(Int32At(seen, at[SECTION_DATETP] + 188), 4);
    EXPECT_EQ(Int32At(seen, at[SECTION_MENU] + 12), 0);
    EXPECT_EQ(Int32At(seen, at[SECTION_MIRT] + 4), 1);
    EXPECT_EQ(Int32At(seen, at[SECTION_OVL] + 4), 77);

    // The later calendar closes first: the count goes back to 0.
    EXPECT_EQ(second.Release(), 0u);
    std::vector<char> after = second.Report();
    // The peer reads the count before it leaves, hence 1 and not 0.
    EXPECT_EQ(Int32At(after, total), 1);      // count it saw at close
    EXPECT_EQ(Int32At(after, total + 4), 0);  // not the last calendar
    EXPECT_EQ(first.views.mirt->instanceCount, 0);
  }
  {
    // The first calendar closes while a later one runs; the later one is then the only one.
    Peer second(report);
    ASSERT_TRUE(second.started());
    EXPECT_EQ(first.views.mirt->instanceCount, 1);
    // Leaving takes the count from 1 to 0 and returns false because the peer still runs. It must
    // come before the release, as the count lives in a section.
    EXPECT_FALSE(LeaveInstanceCount(first));
    ReleaseSharedSections(first);
    CloseHandle(first.mutex);
    EXPECT_EQ(second.Release(), 0u);
    std::vector<char> after = second.Report();
    // The two values are read from the end of the report, so it must hold at least their eight
    // bytes.
    ASSERT_GE(after.size(), 8u);
    EXPECT_EQ(Int32At(after, after.size() - 8), 0);
    EXPECT_EQ(Int32At(after, after.size() - 4), 1);  // it was the last calendar
  }

  // Every process has ended: nothing to open, and a new first calendar starts afresh.
  SectionSet later;
  // Windows drops a named section with its last handle, so this also fails if either process kept
  // one open.
  EXPECT_FALSE(OpenSharedSections(later));
  SectionSet fresh;
  ASSERT_TRUE(CreateSharedSections(fresh, (dir + "\\Mirt.exe").c_str()));
  EXPECT_EQ(fresh.views.ovl->pred, 0);
  EXPECT_EQ(fresh.views.style->sps, 1);
  EXPECT_EQ(fresh.views.day->today.year, 0);
  ReleaseSharedSections(fresh);
  CloseHandle(fresh.mutex);
}

TEST(SharedSections, ProgramPathTooLongIsRefused) {
  SectionSet g;
  // 3 + 250 + 9 = 262 characters, more than MAX_PATH, though the folder alone has 253.
  const std::string deep = "C:\\" + std::string(250, 'x') + "\\Mirt.exe";
  EXPECT_FALSE(CreateSharedSections(g, deep.c_str()));
  // The views are mapped even after the refusal, so the caller still releases them and closes the
  // mutex.
  EXPECT_EQ(g.views.path->programDir[0], '\0');
  ReleaseSharedSections(g);
  CloseHandle(g.mutex);
}

}  // namespace

namespace {

TEST(PathRefusal, TextNamesWhatWasRefusedAndReadsOnAnyCodePage) {
  const std::string text = BuildPathRefusalText(true, {"[dir] schpath"});
  const std::wstring wide = WideFromSjis(text);
  EXPECT_NE(wide.find(L"\x30d1\x30b9"), std::wstring::npos);  // パス
  EXPECT_NE(wide.find(L"[dir] schpath"), std::wstring::npos);
  // The way back gives the same bytes only if no character was replaced on the way.
  EXPECT_EQ(SjisFromWide(wide), text);
  EXPECT_TRUE(BuildPathRefusalText(false, {}).empty());
  // The English face's words, with the same keys.
  const std::string english = BuildPathRefusalText(true, {"[dir] schpath"}, 1);
  // rfind with position 0 matches only at the start, so this is a prefix test.
  EXPECT_EQ(english.rfind("The path of the program's folder is too long", 0), 0u) << english;
  EXPECT_NE(english.find("\r\n  [dir] schpath"), std::string::npos) << english;
}

}  // namespace
