// Every row of the setting table read from the files, written back as the customiser writes
// it, and read again: the sections come out byte for byte the same.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/paths.h"
#include "options/ini_edit.h"
#include "options/option_set.h"
#include "options/settings_snapshot.h"

namespace fs = std::filesystem;
using namespace mirt;

namespace {

// A value of the row other than its default, within its range.
std::string OtherValue(const SettingRow& row, int n) {
  switch (row.type) {
    case FieldType::Text:
    case FieldType::Path: return "v" + std::to_string(n);
    case FieldType::ColorRow: {
      std::ostringstream text;
      for (int j = 0; j < 5; ++j) text << (j ? " " : "") << 1000 * n + j;
      return text.str();
    }
    default: break;
  }
  if (row.key == "icsfile") return "v" + std::to_string(n);
  const int fallback = std::atoi(row.fallback.c_str());
  return std::to_string(fallback == row.max ? row.min : row.max);
}

class SettingRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / "mirt-setting-round-trip";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    program_ = JoinPath(dir_.string(), "MirtCust.EXE");
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  void Read(LocalSections& s) {
    ASSERT_TRUE(ReadSettingsSnapshot(FileProfileStore(), program_.c_str(), SettingsMetrics{19, 17},
                                     s.Views()));
  }
  // Both pages' values as the customiser loads them.
  std::vector<std::string> Values(LocalSections& s) {
    std::vector<std::string> values;
    for (int page : {0, 1}) {
      OptionSet set(page);
      set.Load(s.Views());
      set.LoadIniOnly(FileProfileStore(), Path("Mirt.ini"), Path("Quib.ini"));
      for (int i = 0; i < set.Count(); ++i) values.push_back(set.WrittenText(i));
    }
    return values;
  }
  fs::path dir_;
  std::string program_;
};

TEST_F(SettingRoundTrip, ReadWriteReadKeepsEverySection) {
  auto defaults = std::make_unique<LocalSections>();
  Read(*defaults);
  // Every row gets a value of its own.
  std::vector<IniEdit> calendar, list;
  int n = 0;
  for (const SettingRow& row : SettingRows())
    (row.file == SettingFile::List ? list : calendar)
        .push_back({row.section, row.key, OtherValue(row, ++n)});
  WriteIniEdits(Path("Mirt.ini"), calendar);
  WriteIniEdits(Path("Quib.ini"), list);

  auto first = std::make_unique<LocalSections>();
  Read(*first);
  for (const SettingRow& row : SettingRows()) {
    if (row.type == FieldType::None) continue;
    EXPECT_NE(SettingText(first->Views(), row), SettingText(defaults->Views(), row))
        << "[" << row.section << "] " << row.key << " kept no value of its own";
  }
  const std::vector<std::string> read = Values(*first);

  // Written back as the customiser writes each option, into files of nothing else.
  for (int page : {0, 1}) {
    OptionSet set(page);
    set.Load(first->Views());
    set.LoadIniOnly(FileProfileStore(), Path("Mirt.ini"), Path("Quib.ini"));
    std::vector<IniEdit> edits;
    for (int i = 0; i < set.Count(); ++i)
      edits.push_back({set.Entry(i).section, set.Entry(i).key, set.WrittenText(i)});
    std::ofstream(Path(page == 0 ? "Mirt.ini" : "Quib.ini"), std::ios::binary)
        << ApplyIniEdits("", edits);
  }

  auto second = std::make_unique<LocalSections>();
  Read(*second);
  EXPECT_EQ(std::memcmp(first.get(), second.get(), sizeof(LocalSections)), 0);
  EXPECT_EQ(Values(*second), read);
}

}  // namespace
