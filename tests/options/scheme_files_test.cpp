// Colour scheme files: saved from a page's colours and read back with the calendar's own
// reader; the shipped schemes are complete.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/paths.h"
#include "options/scheme_files.h"
#include "options/settings_snapshot.h"
#include "view/color_scheme.h"

namespace fs = std::filesystem;
using namespace mirt;

namespace {

// The page is filled from a settings read for a program path inside dir, so dir must hold no
// settings of its own if the page is to start from defaults. The sections are freed on return, so
// the set has to stand without them.
OptionSet DefaultPage(const fs::path& dir, int page) {
  auto files = std::make_unique<LocalSections>();
  const std::string program = JoinPath(dir.string(), "MirtCust.EXE");
  ReadSettingsSnapshot(FileProfileStore(), program.c_str(), SettingsMetrics{19, 17},
                       files->Views());
  OptionSet set(page);
  set.Load(files->Views());
  return set;
}

TEST(SchemeFilesTest, SavedSchemeReadsBackIntoAnotherPage) {
  const fs::path dir = fs::temp_directory_path() / "mirt-scheme-test";
  // A folder left by an earlier run would break the test: its Mine file could turn the first save
  // into Unchanged. A failed ASSERT below returns before the final remove_all, so this is also
  // what clears up after it.
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (int group : {0, 1}) {
    OptionSet source = DefaultPage(dir, group);
    const int back = source.Find("colorb", "Background");
    // Five different numbers, so a value lost or read back out of order shows in the comparison.
    source.Set(back, "00000001 00000002 00000003 00000004 00000005");
    // In these double-byte characters the second bytes are 5F, 5B and 4E, and 5B alone is '[': the
    // name must survive a file format that marks sections with that byte.
    source.Set(source.Find("colorname", "colorname"), "\x83\x5F\x81\x5B\x83\x4E");  // ダーク
    if (group == 0) source.Set(source.Find("shadow", "Rokuyou"), "2");
    const std::string file = (dir / (std::string("Mine") + SchemeExtension(group))).string();
    ASSERT_EQ(SaveScheme(file, source), IniWriteResult::Written);
    // Saving the same again changes nothing on disk.
    EXPECT_EQ(SaveScheme(file, source), IniWriteResult::Unchanged);

    OptionSet target = DefaultPage(dir, group);
    LoadSchemeIntoOptions(FileProfileStore(), file, group, target);
    // Scheme options must equal the text the source writes, and the rest must stay as loaded: a
    // scheme may not touch other settings.
    for (int i = 0; i < target.Count(); ++i) {
      if (IsSchemeOption(target.Entry(i)))
        EXPECT_EQ(target.Current(i), source.WrittenText(i)) << target.Entry(i).key;
      else
        EXPECT_FALSE(target.Changed(i)) << target.Entry(i).key;
    }
    // Guards the loop above, which would also pass if Set had no effect and both pages still held
    // the defaults.
    EXPECT_TRUE(target.Changed(target.Find("colorb", "Background")));
  }
  fs::remove_all(dir);
}

TEST(SchemeFilesTest, ShippedSchemesAreComplete) {
  const fs::path data = MIRT_DATA_DIR;
  for (const char* stem : {"Standard", "Dark", "HighContrast"}) {
    for (int group : {0, 1}) {
      const fs::path file = data / (std::string(stem) + SchemeExtension(group));
      ASSERT_TRUE(fs::exists(file)) << file;
      // Every key present: a reader with defaults of all ones would notice a missing one.
      const int items = ColorItemCount(group);
      const char* sections[] = {"colorf", "colorb", "shadow", "colorname"};
      auto local = std::make_unique<LocalSections>();
      LoadColorScheme(local->Views(), FileProfileStore(), file.string().c_str(), group);
      const ColorGroup& g = ColorGroupOf(local->color, group);
      for (int s = 0; s < 4; ++s) {
        // Group 1 needs no shadow keys; the test above likewise sets a shadow only for group 0.
        if (group == 1 && std::string(sections[s]) == "shadow") continue;
        const std::string section = sections[s];
        for (int i = 0; i < (section == "colorname" ? 1 : items); ++i) {
          const char* key = section == "colorname" ? "colorname" : g.itemNames[i];
          char text[64] = "";
          FileProfileStore().ReadString(file.string().c_str(), section.c_str(), key, "missing",
                                        text, sizeof text);
          EXPECT_STRNE(text, "missing") << file << " [" << section << "] " << key;
          if (section == "colorf" || section == "colorb") {
            // A fresh page for each key, so a complaint from Check comes from this one value.
            OptionSet page(group);
            const int row = page.Find(section, key);
            page.Set(row, text);
            EXPECT_FALSE(page.Check({}).has_value()) << file << " " << key;
          }
        }
      }
      // A colorname key that is present but empty passes the "missing" comparison, so the loaded
      // name is tested too.
      EXPECT_GT(std::strlen(g.schemeName), 0u);
    }
  }
}

TEST(SchemeFilesTest, FileNames) {
  struct {
    std::string name;
    // A dot is accepted inside a name but not in front. The two-byte case begins the colorname
    // saved in the first test: such text may name a scheme inside its file, but not the file
    // itself.
    bool ok;
  } cases[] = {{"Dark", true},         {"My scheme (2)", true}, {"a.b", true},
               {"", false},            {" x", false},           {".hidden", false},
               {"..\\up", false},      {"a/b", false},          {"c:x", false},
               {"\x83\x5F", false},    {std::string(65, 'a'), false}};
  for (auto& c : cases) EXPECT_EQ(IsSchemeFileName(c.name), c.ok) << c.name;
}

}  // namespace
