// The customiser's working copy: values as the calendar reads them, changes, checks,
// the ini edits and section writes of a change, and what it needs in the running programs.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

#include "engine/base/paths.h"
#include "options/option_set.h"
#include "options/reload_plan.h"
#include "options/section_journal.h"
#include "options/settings_snapshot.h"

namespace fs = std::filesystem;
using namespace mirt;

namespace {

// Gives each test an empty folder for its ini files and one set of sections filled from them.
// Tests write the files first, then call Load, change the returned set, and compare what it stores
// with files_.
class OptionSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so two tests of this fixture do not share a folder.
    dir_ = fs::temp_directory_path() /
           (std::string("mirt-options-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const char* name, const std::string& text) {
    // Binary mode keeps the CRLF of the given text as it is, and the stream is closed before the
    // method returns, so Load can read the file straight away.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // The page's values as the calendar reads the files.
  OptionSet Load(int page) {
    // The program file itself is never created. Its path tells the snapshot which folder to look
    // in for the ini files.
    const std::string program = JoinPath(dir_.string(), "MirtCust.EXE");
    // The metrics are a caption height of 19 and a scroll bar height of 17. Defaults derive from
    // them: a missing hwk becomes 19 + 4 = 23 and a missing hbt becomes 17. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(ReadSettingsSnapshot(FileProfileStore(), program.c_str(), SettingsMetrics{19, 17},
                                     files_->Views()));
    OptionSet set(page);
    set.Load(files_->Views());
    return set;
  }
  // An unknown key is reported here, but the negative index is still returned and the test goes on
  // with it.
  int Find(const OptionSet& set, const char* section, const char* key) {
    const int i = set.Find(section, key);
    EXPECT_GE(i, 0) << section << " " << key;
    return i;
  }
  // The font and code page answers are fixed, so results do not depend on the fonts or code page
  // of the machine. Folders are looked up on the real file system.
  OptionCheckContext Context() {
    OptionCheckContext c;
    c.folderExists = [](const std::string& p) { return fs::is_directory(p); };
    c.faceInstalled = [](const std::string& f) { return f == "Arial" || f == "IPAGothic"; };
    // Any path with the byte 0x81 counts as one the code page cannot write. The rows for
    // UnwritablePath put that byte into their names.
    c.pathWritable = [](const std::string& p) { return p.find('\x81') == std::string::npos; };
    // 3: the system's "path not found", for a missing folder of the test's own; other
    // folders (another drive, the program's for a bare name) count as there.
    c.fileFolderError = [dir = dir_.string()](const std::string& p) -> unsigned long {
      // rfind with position 0 tests for a prefix. For "none/feed.ics" under dir_, the parent
      // "none" is not a directory, so the answer is 3. For "sch/feed.ics", once "sch" exists, it
      // is 0.
      return p.rfind(dir, 0) == 0 && !fs::is_directory(fs::path(p).parent_path()) ? 3 : 0;
    };
    return c;
  }
  fs::path dir_;
  // The sections as the files gave them. Tests store changes into a copy, so this one stays as the
  // state to compare with.
  std::unique_ptr<LocalSections> files_ = std::make_unique<LocalSections>();
};

TEST_F(OptionSetTest, BrokenValuesShowAsTheCalendarReadsThem) {
  Write("Mirt.ini",
        "[style]\r\nsps=abc\r\nhdt=\r\nrok=5\r\n[colorf]\r\nDate=255\r\n[menu]\r\nsch3=07\r\n"
        "[datetp2]\r\ndate=9\r\n[font3]\r\ny=1000\r\n");
  OptionSet set = Load(0);
  // The shown text is what the calendar makes of the file, not the file's own text. For example,
  // sch3=07 shows as 0 because one character is read, and y=1000 shows as 100 because three are.
  struct {
    const char* section;
    const char* key;
    const char* shown;
  } cases[] = {
      {"style", "sps", "0"},    // no digits
      {"style", "hdt", "23"},   // present but empty: 0, outside 8..120, so the default
      {"style", "hwk", "23"},   // missing: caption height + 4
      {"style", "hbt", "17"},   // missing: scroll bar height
      {"style", "rok", "5"},
      {"colorf", "Date", "00000255 00000000 00000000 00000000 00000000"},
      {"colorb", "Date", "16777215 16777215 16777215 16777215 16777215"},
      {"menu", "sch3", "0"},    // one character read
      {"datetp2", "date", "9"},
      {"font3", "y", "100"},    // three characters read
      {"font3", "yr", "70"},
      {"env", "cdt", "1"},
  };
  for (auto& c : cases)
    EXPECT_EQ(set.Current(Find(set, c.section, c.key)), c.shown) << c.section << " " << c.key;
  // A value that was replaced by its default while reading is not a change. The broken text
  // therefore stays in the file until the user sets that option to something else.
  EXPECT_TRUE(set.ChangedOptions().empty());
  EXPECT_TRUE(set.Edits(IniFileId::Calendar).empty());
  EXPECT_EQ(set.Effects(), 0u);
}

TEST_F(OptionSetTest, SameMeaningIsNoChange) {
  Write("Mirt.ini", "[style]\r\nrok=5\r\n[env]\r\ncdt=2\r\n");
  OptionSet set = Load(0);
  // The file holds 5 and the new text is 1. Both mean on, so the option does not count as changed
  // and no edit would replace the 5.
  set.Set(Find(set, "style", "rok"), "1");       // a switch still on
  set.Set(Find(set, "env", "cdt"), " 002 ");     // the same number
  // The file has no colorb section, so this row equals the default that was read.
  set.Set(Find(set, "colorb", "Date"), "16777215 16777215 16777215 16777215 16777215");
  EXPECT_TRUE(set.ChangedOptions().empty());
  set.Set(Find(set, "style", "rok"), "0");
  // Going from 5 to 0 turns the switch off, which is a real change, and it is the sole index in
  // the list.
  EXPECT_EQ(set.ChangedOptions(), std::vector<int>{Find(set, "style", "rok")});
}

TEST_F(OptionSetTest, ChangesGiveExactEditsSectionsAndEffects) {
  // No ini file is written in this test, so the set starts from the defaults.
  OptionSet set = Load(0);
  set.Set(Find(set, "style", "sps"), "1");
  set.Set(Find(set, "style", "hdt"), "30");
  set.Set(Find(set, "style", "siz"), "0");
  // The numbers are given without padding. The edit below must write each one with eight digits,
  // as 00000255.
  set.Set(Find(set, "colorb", "Not select day(no schedule)"), "255 255 255 255 255");
  set.Set(Find(set, "font1", "type"), "Arial");
  set.Set(Find(set, "datetp2", "date"), "3");
  set.Set(Find(set, "menu", "sch3"), "0");
  set.Set(Find(set, "env", "cdt"), "0");
  ASSERT_FALSE(set.Check(Context()).has_value());

  // The edits do not follow the order of the Set calls: siz was set after sps and hdt but comes
  // first. Comparing the joined lines fixes both the content and that order.
  const std::vector<IniEdit> edits = set.Edits(IniFileId::Calendar);
  std::vector<std::string> lines;
  for (const IniEdit& e : edits) lines.push_back("[" + e.section + "] " + e.key + "=" + e.value);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "[style] siz=0", "[style] sps=1", "[style] hdt=30", "[env] cdt=0",
                       "[menu] sch3=0", "[datetp2] date=3",
                       "[colorb] Not select day(no schedule)=00000255 00000255 00000255 "
                       "00000255 00000255",
                       "[font1] type=Arial"}));
  EXPECT_TRUE(set.Edits(IniFileId::List).empty());

  // Store writes into a copy of the sections as read, so its changes can be measured against
  // files_.
  auto live = std::make_unique<LocalSections>(*files_);
  set.Store(live->Views());
  EXPECT_EQ(live->style.sps, 1);
  EXPECT_EQ(live->style.hdt, 30);
  // Fields derived from options must follow when Store runs. Nobody set headerHeight, yet with hdt
  // at 30 it has to be 30 + 23 = 53. The window style below is such a field too, with the sum
  // 0x02CB0000.
  EXPECT_EQ(live->style.headerHeight, 30 + 23);
  EXPECT_EQ(live->style.windowStyle, 0x02C80000 + 0x00020000 + 0x00010000);
  EXPECT_EQ(live->color.calendar.colors[4][2][1], 255);
  // The indexes differ by section: font1 is entry 0 of the faces, while datetp2 is entry 2 of the
  // date formats, because those sections count from datetp0.
  EXPECT_STREQ(live->font.calendar.faceName[0], "Arial");
  EXPECT_EQ(live->dateTp.calendarFormats.codes[2][0], 3);
  EXPECT_EQ(live->menu.sch[3], 0);
  EXPECT_EQ(live->env.cdt, 0);
  // The plan reads the new values from the sections, so Store has to run before it. Here cdt is
  // already 0 in live, which turns the date watch effect into Stop; with cdt at 1 it would be
  // Start.
  const ReloadPlan plan = PlanReload(set.Effects(), live->style, live->env);
  EXPECT_TRUE(plan.reload);
  EXPECT_TRUE(plan.reloadFonts);
  EXPECT_TRUE(plan.reloadMenus);
  EXPECT_TRUE(plan.relayout);
  EXPECT_TRUE(plan.newStatusBar);
  EXPECT_TRUE(plan.nextStart);
  EXPECT_EQ(plan.dateWatch, DateWatchChange::Stop);
  // The changed options belong to the calendar page, so the list must not be told to refresh.
  EXPECT_FALSE(plan.listRefresh);

  // Nothing else moved.
  live->style = files_->style;
  live->color = files_->color;
  live->font = files_->font;
  live->dateTp = files_->dateTp;
  live->menu = files_->menu;
  live->env = files_->env;
  // The six sections that Store was expected to touch have been put back. Comparing the bytes of
  // the whole struct now shows whether it wrote into one of the others.
  EXPECT_EQ(std::memcmp(live.get(), files_.get(), sizeof(LocalSections)), 0);

  // Commit makes the current values the new originals. Original then returns the padded form of
  // the colour row, not the text passed to Set.
  set.Commit();
  EXPECT_TRUE(set.ChangedOptions().empty());
  EXPECT_EQ(set.Original(Find(set, "colorb", "Not select day(no schedule)")),
            "00000255 00000255 00000255 00000255 00000255");
}

TEST_F(OptionSetTest, RefusedValues) {
  // The rows that accept a folder or a file inside it need this one to exist.
  fs::create_directories(dir_ / "sch");
  OptionSet set = Load(0);
  // This path is too long and also names no existing folder. Its schpath row expects TooLong, so
  // the length has to be judged before the folder is looked for.
  const std::string longPath = (dir_ / std::string(300, 'a')).string();
  struct {
    const char* section;
    const char* key;
    std::string value;
    // No value means that the option must be accepted. The rows sit on both sides of a limit where
    // there is one: hdt takes 120 but not 121, a name of 79 characters passes and one of 80 does
    // not, and a colour may be 16777215 but not 16777216.
    std::optional<OptionProblem> problem;
  } cases[] = {
      {"style", "hdt", "121", OptionProblem::OutOfRange},
      {"style", "hdt", "7", OptionProblem::OutOfRange},
      {"style", "hdt", "120", std::nullopt},
      {"style", "hbt", "12x", OptionProblem::NotANumber},
      {"style", "hbt", "", OptionProblem::NotANumber},
      // Full-width digits as an input method in full-width mode gives them: ３０, １２１.
      {"style", "hbt", "\x82\x52\x82\x4F", std::nullopt},
      {"style", "hdt", "\x82\x50\x82\x51\x82\x50", OptionProblem::OutOfRange},
      {"style", "hbt", "\x82\x52\x82\x60", OptionProblem::NotANumber},  // ３Ａ
      {"env", "cdt", "3", OptionProblem::OutOfRange},
      {"datetp0", "week", "6", OptionProblem::OutOfRange},
      {"datetp0", "week", "5", std::nullopt},
      {"font3", "yr", "0", OptionProblem::OutOfRange},
      {"dir", "schpath", (dir_ / "none").string(), OptionProblem::NoSuchFolder},
      {"dir", "schpath", (dir_ / "sch").string(), std::nullopt},
      // A path the code page cannot write is refused before it is looked for.
      {"dir", "schpath", (dir_ / "sch\x81").string(), OptionProblem::UnwritablePath},
      {"dir", "path", (dir_ / "edit\x81.exe").string(), OptionProblem::UnwritablePath},
      {"env", "bwavepath", (dir_ / "tune\x81.mid").string(), OptionProblem::UnwritablePath},
      // The file to subscribe to: its folder must be there; none is none.
      {"env", "icsfile", (dir_ / "none" / "feed.ics").string(), OptionProblem::NoFileFolder},
      {"env", "icsfile", (dir_ / "sch" / "feed.ics").string(), std::nullopt},
      {"env", "icsfile", "", std::nullopt},
      {"env", "icsfile", (dir_ / "feed\x81.ics").string(), OptionProblem::UnwritablePath},
      {"env", "icsfile", (dir_ / std::string(300, 'f')).string(), OptionProblem::TooLong},
      {"dir", "schpath", longPath, OptionProblem::TooLong},
      {"dir", "path", longPath, OptionProblem::TooLong},
      {"dir", "name", std::string(80, 'n'), OptionProblem::TooLong},
      {"dir", "name", std::string(79, 'n'), std::nullopt},
      {"font2", "type", "Comic", OptionProblem::FaceNotInstalled},
      {"font2", "type", "IPAGothic", std::nullopt},
      {"colorf", "Rokuyou", "1 2 3", OptionProblem::BadColorRow},
      {"colorf", "Rokuyou", "1 2 3 4 16777216", OptionProblem::BadColorRow},
      {"colorf", "Rokuyou", "1 2 3 4 16777215", std::nullopt},
      {"shadow", "Date", "3", OptionProblem::OutOfRange},
  };
  for (auto& c : cases) {
    // Check looks at the whole set, so each row starts from a fresh copy. Otherwise a refused
    // value from one row would still be there to refuse the next.
    OptionSet copy = set;
    const int i = Find(copy, c.section, c.key);
    copy.Set(i, c.value);
    const auto refusal = copy.Check(Context());
    if (c.problem) {
      // This has to stop the test on failure, because the lines below read through the optional.
      ASSERT_TRUE(refusal.has_value()) << c.key << "=" << c.value;
      EXPECT_EQ(refusal->option, i);
      EXPECT_EQ(refusal->problem, *c.problem) << c.key << "=" << c.value;
      // Only a folder the system cannot find carries its reason.
      EXPECT_EQ(refusal->systemError, *c.problem == OptionProblem::NoFileFolder ? 3u : 0u);
    } else {
      EXPECT_FALSE(refusal.has_value()) << c.key << "=" << c.value;
    }
  }
}

// In Shift-JIS the full-width digits run from 82 4F for 0 to 82 58 for 9, so 82 52 82 4F is 3 and
// 0, giving 30. They may be mixed with plain digits. A lead byte with nothing after it must be
// refused, not read past the end.
TEST(StrictNumberTest, FullWidthDigitsSignsAndBlanks) {
  struct Case {
    std::string text;
    bool ok;
    int value;
  } cases[] = {
      {"\x82\x52\x82\x4F", true, 30},                 // ３０
      {"\x81\x7C\x82\x55", true, -6},                 // －６
      {"\x81\x40\x82\x58\x81\x40", true, 9},        // 　９　
      {"1\x82\x51", true, 12},                         // 1２
      {"\x82\x60", false, 0},                          // Ａ
      {"\x82", false, 0},                               // a lone lead byte
  };
  for (const Case& c : cases) {
    int value = -1;
    EXPECT_EQ(ParseStrictNumber(c.text, value), c.ok) << c.text;
    // The number is compared just for accepted texts, so the test makes no promise about what
    // value holds after a refusal.
    if (c.ok) EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST_F(OptionSetTest, ListPageEditsOnlyTheListFile) {
  Write("Quib.ini", "[ovl]\r\nrange=0\r\npred=1\r\naftd=3\r\n");
  OptionSet set = Load(1);
  // Page 1 holds the list's options. A key of the calendar page is not found there, and Find
  // answers -1.
  EXPECT_EQ(set.Find("style", "sps"), -1);
  EXPECT_EQ(set.Current(Find(set, "ovl", "aftd")), "3");
  set.Set(Find(set, "ovl", "aftd"), "7");
  set.Set(Find(set, "style", "top"), "1");
  set.Set(Find(set, "colorb", "Background"), "0 0 0 0 0");
  set.Set(Find(set, "font2", "yLine"), "18");
  ASSERT_FALSE(set.Check(Context()).has_value());
  EXPECT_TRUE(set.Edits(IniFileId::Calendar).empty());
  // Four options were set to new values, and each gives one edit for the list's file.
  EXPECT_EQ(set.Edits(IniFileId::List).size(), 4u);
  auto live = std::make_unique<LocalSections>(*files_);
  set.Store(live->Views());
  EXPECT_EQ(live->ovl.aftd, 7);
  EXPECT_EQ(live->style.listTopmost, 1);
  EXPECT_EQ(live->color.list.colors[0][3][1], 0);
  EXPECT_EQ(live->font.listLineHeight[1], 18);
  const ReloadPlan plan = PlanReload(set.Effects(), live->style, live->env);
  // A default plan asks for nothing, so the comparison of whole plans also fails on a message that
  // is not wanted. Topmost is On because Store has already put listTopmost at 1.
  ReloadPlan want;
  want.listRefresh = true;
  want.listTopmost = TopmostChange::On;
  EXPECT_EQ(plan, want);
}

// The subscription's two keys live in Mirt.ini only: read from the file, written as edits
// with a reload of the calendars, the sections left alone.
TEST_F(OptionSetTest, IniOnlyKeysComeFromTheFileAndGoBackAsEditsWithAReload) {
  const std::string ini = (dir_ / "Mirt.ini").string();
  // Each row is the file's text, then the switch and the path as they must show. The switch is
  // brought to 0 or 1 here: ics=7 shows as 1, unlike rok=5 above, which keeps its 5. Text without
  // digits shows as 0.
  for (const auto& [text, on, file] :
       {std::tuple<std::string, const char*, const char*>{"[env]\r\ncdt=1\r\n", "0", ""},
        {"[env]\r\nics=7\r\nicsfile=D:\\feeds\\mirt.ics\r\n", "1", "D:\\feeds\\mirt.ics"},
        {"[env]\r\nics=abc\r\n", "0", ""}}) {
    Write("Mirt.ini", text);
    OptionSet set = Load(0);
    // Load takes values from the sections, which do not carry these two keys, so this second read
    // has to follow it. It must set the originals as well, or the freshly read values would count
    // as changes.
    set.LoadIniOnly(FileProfileStore(), ini, (dir_ / "Quib.ini").string());
    const int ics = Find(set, "env", "ics"), icsfile = Find(set, "env", "icsfile");
    EXPECT_EQ(set.Current(ics), on) << text;
    EXPECT_EQ(set.Current(icsfile), file) << text;
    EXPECT_TRUE(set.ChangedOptions().empty()) << text;
  }
  Write("Mirt.ini", "[env]\r\nics=1\r\nicsfile=D:\\mirt.ics\r\n");
  OptionSet set = Load(0);
  set.LoadIniOnly(FileProfileStore(), ini, (dir_ / "Quib.ini").string());
  set.Set(Find(set, "env", "ics"), "0");
  set.Set(Find(set, "env", "icsfile"), "E:\\other.ics");
  ASSERT_FALSE(set.Check(Context()).has_value());
  const std::vector<IniEdit> edits = set.Edits(IniFileId::Calendar);
  // The edits are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0].key, "ics");
  EXPECT_EQ(edits[0].value, "0");
  EXPECT_EQ(edits[1].key, "icsfile");
  EXPECT_EQ(edits[1].value, "E:\\other.ics");
  // This effect is what makes the plan ask for a reload, as the table in ReloadPlanTest shows.
  EXPECT_NE(set.Effects() & EFFECT_CALENDAR_TEXTS, 0u);
  auto live = std::make_unique<LocalSections>(*files_);
  set.Store(live->Views());
  EXPECT_EQ(std::memcmp(&live->env, &files_->env, sizeof live->env), 0);
  // A text as long as the slot leaves no room for the ending null, so it is refused. That holds
  // even though ics was switched off above.
  set.Set(Find(set, "env", "icsfile"), std::string(kPathSlot, 'x'));
  EXPECT_TRUE(set.Check(Context()).has_value());
}

TEST(ReloadPlanTest, EachEffectItsMessages) {
  // The sections decide the direction of some messages. With style all zero, a topmost effect
  // means Off, and with cdt at 1 a date watch effect means Start.
  StyleSection style{};
  EnvSection env{};
  env.cdt = 1;
  struct {
    unsigned effects;
    ReloadPlan want;
  } cases[] = {
      {0, {}},
      {EFFECT_CALENDAR_REPAINT, {.repaint = true}},
      {EFFECT_CALENDAR_REPAINT | EFFECT_CALENDAR_TEXTS, {.reload = true}},
      {EFFECT_CALENDAR_FONTS, {.reload = true, .reloadFonts = true}},
      {EFFECT_CALENDAR_MENUS, {.reload = true, .reloadMenus = true}},
      {EFFECT_DATE_WATCH, {.dateWatch = DateWatchChange::Start}},
      {EFFECT_CALENDAR_TOPMOST, {.calendarTopmost = TopmostChange::Off}},
      {EFFECT_NEXT_START | EFFECT_STATUS_BAR, {.newStatusBar = true, .nextStart = true}},
  };
  // Whole plans are compared, so extra messages fail too. Repaint together with texts must give a
  // reload alone, without a separate repaint.
  for (auto& c : cases) EXPECT_EQ(PlanReload(c.effects, style, env), c.want) << c.effects;
}

TEST(SectionJournalTest, CancelPutsBackOnlyThePreviewsBytes) {
  auto s = std::make_unique<LocalSections>();
  s->color.calendar.colors[4][0][1] = 0x00FFFFFF;
  s->style.sps = 0;
  // A full copy of the starting state, for the byte comparison at the end.
  const auto before = std::make_unique<LocalSections>(*s);
  SectionJournal journal;
  journal.Record(s->Views(), [&] { s->color.calendar.colors[4][0][1] = 0x000000FF; });
  // The second preview overwrites the first on the same colour. Restore has to return to
  // 0x00FFFFFF from before the first one, not to the 0x000000FF that this write replaced.
  journal.Record(s->Views(), [&] { s->color.calendar.colors[4][0][1] = 0x0000FF00; });
  EXPECT_FALSE(journal.Empty());
  // This write happens outside Record, so the journal must not know of it, and Restore must leave
  // the 1 in place.
  s->style.sps = 1;  // another program's write meanwhile
  journal.Restore();
  EXPECT_EQ(s->color.calendar.colors[4][0][1], 0x00FFFFFF);
  EXPECT_EQ(s->style.sps, 1);
  // With the foreign write taken back by hand, the sections must match the starting copy byte for
  // byte.
  s->style.sps = 0;
  EXPECT_EQ(std::memcmp(s.get(), before.get(), sizeof(LocalSections)), 0);
  EXPECT_TRUE(journal.Empty());
}

}  // namespace
