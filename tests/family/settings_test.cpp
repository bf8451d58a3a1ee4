// Settings read into the sections: every default, fixture values, long paths refused.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/paths.h"
#include "family/settings.h"

namespace fs = std::filesystem;
using namespace mirt;

namespace {

// Checks that settings files beside the program fill the sections, with a default for a key left
// out. Each fixture test gets an empty folder of its own; Write puts the ini files there, then
// Fill reads them into s_, finding the folder from program_. Files must therefore be written
// before Fill. The last tests go below the sections, to the store that reads and rewrites single
// ini entries and to the parser for decimal numbers.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mirt-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left: a stale Mirt.ini would replace the defaults
    // under test.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    program_ = JoinPath(dir_.string(), "Mirt.exe");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const char* name, const std::string& text) {
    // Binary mode keeps the CRLF pairs as written. The temporary stream closes at the end of the
    // statement, so the file is complete before Fill reads it.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  bool Fill(std::vector<std::string>* refused = nullptr) {
    SettingsMetrics metrics{19, 17};
    return FillSettingsSections(FileProfileStore(), program_.c_str(), metrics, s_->Views(),
                                refused);
  }
  fs::path dir_;
  std::string program_;
  std::unique_ptr<LocalSections> s_ = std::make_unique<LocalSections>();
};

TEST_F(SettingsTest, DefaultsWithoutSettingsFiles) {
  ASSERT_TRUE(Fill());
  const std::string d = dir_.string();
  const PathSection& p = s_->path;
  EXPECT_EQ(std::string(p.programDir), d);
  EXPECT_EQ(std::string(p.programFile), program_);
  for (const char* slot : {p.scheduleDir, p.birthdayDir, p.diaryDir}) EXPECT_EQ(std::string(slot), d);
  struct {
    const char* slot;
    const char* name;
  } names[] = {{p.dayOffStem, "DOff"},          {p.holidayFile, "Holiday.Dat"},
               {p.calendarIni, "Mirt.ini"},     {p.scheduleEditorIni, "Pelk.ini"},
               {p.birthdayEditorIni, "Dovn.ini"}, {p.listIni, "Quib.ini"},
               {p.customizerExe, "MirtCust.EXE"}, {p.scheduleEditorExe, "Pelk.EXE"},
               {p.birthdayEditorExe, "Dovn.EXE"}, {p.colPattern, "*.col"},
               {p.sclPattern, "*.scl"},          {s_->env.birthdayTune, "Birthday.Mid"}};
  for (auto& n : names) EXPECT_EQ(std::string(n.slot), JoinPath(d, n.name));
  EXPECT_STREQ(p.editorProgram, "c:\\windows\\notepad.exe");
  EXPECT_STREQ(p.editorCaption, "\xD2\xD3\x92\xA0(&E)");  // ﾒﾓ帳(&E)
  EXPECT_EQ(p.editorFileChoice, 0);

  const StyleSection& st = s_->style;
  const int style[] = {st.siz, st.min, st.max, st.top, st.mbt, st.ybt, st.rok, st.sps, st.fwk};
  const int expected[] = {1, 1, 1, 0, 1, 1, 1, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(style[i], expected[i]) << i;
  EXPECT_EQ(st.hdt, 23);
  EXPECT_EQ(st.hwk, 23);
  EXPECT_EQ(st.hbt, 17);
  // The sum of hdt and hwk, 23 + 23; in the next test hdt reads as 0 and 23 remains.
  EXPECT_EQ(st.headerHeight, 46);
  EXPECT_EQ(st.listTopmost, 0);
  EXPECT_EQ(st.windowStyle, 0x02C80000 | 0x00040000 | 0x00020000 | 0x00010000);
  EXPECT_STREQ(st.keyNames[9], "hdt");

  const EnvSection& e = s_->env;
  for (int v : {e.cyear, e.cmon, e.cweek, e.cbir, e.cdt, e.midi, e.miw, e.sav, e.con}) EXPECT_EQ(v, 1);
  EXPECT_STREQ(e.keyNames[8], "con");
  EXPECT_EQ(e.tip, 1);

  const int calendar[5][7] = {{0, 2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {1, 3, 4, 0, 0, 0, 0},
                              {1, 4, 4, 3, 1, 5, 1}, {3, 3, 4, 0, 0, 0, 1}};
  // Row n belongs to section [datetp n], counted from 0. The whole 5 by 7 block is compared, so
  // list rows 2 to 4, not written out here, must be zero.
  const int list[5][7] = {{1, 3, 4, 0, 0, 0, 0}, {1, 3, 4, 0, 0, 0, 0}};
  EXPECT_EQ(std::memcmp(s_->dateTp.calendarFormats.codes, calendar, sizeof calendar), 0);
  EXPECT_EQ(std::memcmp(s_->dateTp.listFormats.codes, list, sizeof list), 0);
  EXPECT_STREQ(s_->dateTp.listFormats.keyNames[1], "year1");
  for (int v : s_->menu.sch) EXPECT_EQ(v, 1);
}

TEST_F(SettingsTest, ValuesFromTheFiles) {
  Write("Mirt.ini",
        "[style]\r\nsiz=0\r\nsps= -3x\r\nhdt=abc\r\nmax=12345678901\r\n"
        "[env]\r\ncdt=2\r\nmidi=\r\ntip=0\r\nbwavepath=c:\\tunes\\happy.mid\r\n"
        "[dir]\r\nschpath=d:\\sched\r\nname=Editor(&E)\r\nopt=3\r\n"
        "[datetp3]\r\nweek=2\r\n[menu]\r\nsch3=07\r\nsch4=\r\n");
  Write("Quib.ini", "[style]\r\ntop=1\r\n[datetp1]\r\ndate=9\r\n");
  ASSERT_TRUE(Fill());
  EXPECT_EQ(s_->style.siz, 0);
  EXPECT_EQ(s_->style.sps, -3);
  EXPECT_EQ(s_->style.hdt, 23);  // no digits read 0, outside 8..120: the default
  EXPECT_EQ(s_->style.max, 1234567);  // read with an 8-byte buffer
  EXPECT_EQ(s_->style.headerHeight, 46);
  EXPECT_EQ(s_->style.windowStyle, 0x02C80000 | 0x00020000 | 0x00010000);
  EXPECT_EQ(s_->style.listTopmost, 1);
  EXPECT_EQ(s_->env.cdt, 2);
  EXPECT_EQ(s_->env.midi, 0);
  EXPECT_EQ(s_->env.tip, 0);  // one byte of the section: any other number is on
  EXPECT_STREQ(s_->env.birthdayTune, "c:\\tunes\\happy.mid");
  EXPECT_STREQ(s_->path.scheduleDir, "d:\\sched");
  EXPECT_EQ(std::string(s_->path.birthdayDir), dir_.string());
  EXPECT_STREQ(s_->path.editorCaption, "Editor(&E)");
  EXPECT_EQ(s_->path.editorFileChoice, 3);
  EXPECT_EQ(s_->dateTp.calendarFormats.codes[3][FMT_WEEK], 2);
  EXPECT_EQ(s_->dateTp.listFormats.codes[1][FMT_DATE], 9);
  EXPECT_EQ(s_->menu.sch[3], 0);  // only the first character counts
  EXPECT_EQ(s_->menu.sch[4], 0);
  EXPECT_EQ(s_->menu.sch[5], 1);
}

TEST_F(SettingsTest, LongPathsUseTheWholeSlotAndBeyondAreRefused) {
  const std::string fits(250, 'a'), tooLong(300, 'b');
  Write("Mirt.ini", "[dir]\r\nbirpath=" + fits + "\r\nnikpath=" + tooLong + "\r\n");
  std::vector<std::string> refused;
  // Fill still succeeds: a path too long for its slot is only listed in refused.
  ASSERT_TRUE(Fill(&refused));
  EXPECT_EQ(std::string(s_->path.birthdayDir), fits);
  EXPECT_EQ(std::string(s_->path.diaryDir), dir_.string());  // the default, never a cut path
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0], "[dir] nikpath");

  // A program path whose composed names would not fit is refused whole.
  auto fresh = std::make_unique<LocalSections>();
  // The program's own path fits with 250 + 1 + 8 = 259 characters, but MirtCust.EXE in the same
  // folder would need 250 + 1 + 12 = 263.
  const std::string deep = JoinPath(std::string(250, 'c'), "Mirt.exe");
  EXPECT_FALSE(ComposePaths(deep.c_str(), fresh->path, fresh->env));
  EXPECT_EQ(fresh->path.programDir[0], '\0');
  // 13 is the separator plus the 12 characters of MirtCust.EXE, so the customizer's path comes to
  // exactly 259.
  const std::string longest = JoinPath(std::string(259 - 13, 'd'), "Mirt.exe");
  EXPECT_TRUE(ComposePaths(longest.c_str(), fresh->path, fresh->env));
  EXPECT_EQ(std::strlen(fresh->path.customizerExe), 259u);
}

TEST(ProfileStore, ReadRulesAndRewrite) {
  const fs::path file = fs::temp_directory_path() / "mirt-profile-test.ini";
  std::ofstream(file, std::ios::binary) << "junk\r\n[A]\r\n k1 = \"quoted value\" \r\n"
                                           "[b]\r\nK2=second\r\n";
  const std::string f = file.string();
  char out[8];
  ProfileStore& p = FileProfileStore();
  // Section and key match in any letter case, and blanks and quotes around the value are dropped.
  // The 8 bytes hold 7 characters and the terminator, and the result is the number of characters
  // copied.
  EXPECT_EQ(p.ReadString(f.c_str(), "a", "K1", "x", out, sizeof out), 7);
  EXPECT_STREQ(out, "quoted ");
  EXPECT_EQ(p.ReadString(f.c_str(), "B", "k2", "x", out, sizeof out), 6);
  // The key exists only in [A]; a lookup stays within its section and yields the default.
  EXPECT_EQ(p.ReadString(f.c_str(), "b", "k1", "dflt", out, sizeof out), 4);
  EXPECT_EQ(p.ReadString("/nonexistent/dir/x.ini", "b", "k1", "dflt", out, sizeof out), 4);
  // "\x82\xA0" is one double-byte character: it is never split.
  ASSERT_TRUE(p.WriteString(f.c_str(), "b", "k3", "abcdef\x82\xA0"));
  // Seven bytes would fit, but the seventh is the first half of the last character, so 6 are
  // copied.
  EXPECT_EQ(p.ReadString(f.c_str(), "b", "k3", "", out, sizeof out), 6);
  ASSERT_TRUE(p.WriteString(f.c_str(), "b", "K2", "new"));
  ASSERT_TRUE(p.WriteString(f.c_str(), "new", "k", "v"));
  EXPECT_EQ(p.ReadString(f.c_str(), "b", "k2", "", out, sizeof out), 3);
  EXPECT_STREQ(out, "new");
  EXPECT_EQ(p.ReadString(f.c_str(), "a", "k1", "", out, sizeof out), 7);
  EXPECT_EQ(p.ReadString(f.c_str(), "new", "k", "", out, sizeof out), 1);
  fs::remove(file);
}

TEST(ParseDecimal, Conventions) {
  struct {
    const char* text;
    // Leading blanks and a sign are accepted, reading ends at the first other character, and no
    // digits give 0. Values beyond int stop at its limits; the lowest is written as a subtraction
    // because 2147483648 does not fit an int.
    int value;
  } cases[] = {{"12", 12},  {"  -7x", -7}, {"+3", 3},           {"abc", 0},
               {"", 0},     {"\t9 9", 9},  {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
  for (auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

}  // namespace
