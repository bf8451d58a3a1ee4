// The setting table: one row per file, section and key, and the range rule of each row as
// the family reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/base/paths.h"
#include "family/setting_table.h"
#include "family/settings.h"

namespace fs = std::filesystem;
using namespace mirt;

namespace {

TEST(SettingTable, EachKeyAndEachSettingHasOneRow) {
  std::set<std::tuple<SettingFile, std::string, std::string>> keys;
  std::set<std::tuple<SettingFile, SettingName, int>> ids;
  for (const SettingRow& r : SettingRows()) {
    EXPECT_TRUE(keys.insert({r.file, r.section, r.key}).second) << r.section << " " << r.key;
    EXPECT_TRUE(ids.insert({r.file, r.id.name, r.id.index}).second) << r.section << " " << r.key;
    EXPECT_GT(r.buffer, 1) << r.key;
    EXPECT_LE(r.min, r.max) << r.key;
    // A field lies inside its section.
    if (r.type != FieldType::None)
      EXPECT_LE(r.offset + (r.type == FieldType::Text || r.type == FieldType::Path ? r.width : 4),
                kSectionSizes[r.shared])
          << r.key;
  }
}

// What the first calendar makes of a value in Mirt.ini (caption 19 and scroll bar 17 high).
TEST(SettingTable, ValuesOutsideTheRangeReadAsTheDefaultUnlessEveryValueMeansSomething) {
  const fs::path dir = fs::temp_directory_path() / "mirt-setting-ranges";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string program = JoinPath(dir.string(), "Mirt.exe");
  struct {
    const char* line;  // a line of [style] or [dir] or [env]
    const char* section;
    std::int32_t (*field)(const LocalSections&);
    int want;
  } cases[] = {
      {"hdt=9999999", "style", [](const LocalSections& s) { return s.style.hdt; }, 23},
      {"hdt=-9999999", "style", [](const LocalSections& s) { return s.style.hdt; }, 23},
      {"hdt=7", "style", [](const LocalSections& s) { return s.style.hdt; }, 23},
      {"hdt=8", "style", [](const LocalSections& s) { return s.style.hdt; }, 8},
      {"hdt=120", "style", [](const LocalSections& s) { return s.style.hdt; }, 120},
      {"hwk=121", "style", [](const LocalSections& s) { return s.style.hwk; }, 23},
      {"hbt=-1", "style", [](const LocalSections& s) { return s.style.hbt; }, 17},
      {"hbt=40", "style", [](const LocalSections& s) { return s.style.hbt; }, 40},
      {"hbt=40", "style", [](const LocalSections& s) { return s.style.headerHeight; }, 46},
      {"hdt=99999999", "style", [](const LocalSections& s) { return s.style.headerHeight; }, 46},
      // Switches and codes: every value has its meaning.
      {"siz=7", "style", [](const LocalSections& s) { return s.style.siz; }, 7},
      {"fwk=-3", "style", [](const LocalSections& s) { return s.style.fwk; }, -3},
      {"cdt=9", "env", [](const LocalSections& s) { return s.env.cdt; }, 9},
      {"opt=3", "dir", [](const LocalSections& s) { return s.path.editorFileChoice; }, 3},
      {"opt=4", "dir", [](const LocalSections& s) { return s.path.editorFileChoice; }, 0},
      {"opt=-1", "dir", [](const LocalSections& s) { return s.path.editorFileChoice; }, 0},
  };
  for (const auto& c : cases) {
    std::ofstream(dir / "Mirt.ini", std::ios::binary)
        << "[" << c.section << "]\r\n" << c.line << "\r\n";
    auto s = std::make_unique<LocalSections>();
    ASSERT_TRUE(FillSettingsSections(FileProfileStore(), program.c_str(), SettingsMetrics{19, 17},
                                     s->Views(), nullptr));
    EXPECT_EQ(c.field(*s), c.want) << c.line;
  }
  fs::remove_all(dir);
}

// The reminder lead lives in Mirt.ini only and is read where it is used.
TEST(SettingTable, ReminderLeadKeepsItsRange) {
  const fs::path file = fs::temp_directory_path() / "mirt-setting-rmd.ini";
  const SettingRow& row = SettingRowOf(SettingFile::Calendar, {SettingName::ReminderLead});
  EXPECT_EQ(row.key, "rmd");
  for (const auto& [text, want] : {std::pair<std::string, int>{"", 10},
                                   {"[env]\r\nrmd=0\r\n", 0},
                                   {"[env]\r\nrmd=1440\r\n", 1440},
                                   {"[env]\r\nrmd=1441\r\n", 10},
                                   {"[env]\r\nrmd=-5\r\n", 10},
                                   {"[env]\r\nrmd= 25min\r\n", 25}}) {
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(ReadSettingNumber(FileProfileStore(), file.string().c_str(), row), want) << text;
  }
  fs::remove(file);
}

}  // namespace
