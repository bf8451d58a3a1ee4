// Font settings: defaults read into the section, the requests of the scaled calendar fonts,
// and the face chosen for each slot over the enumerations of the installed families.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/view/ini_fixture.h"
#include "view/font_settings.h"

namespace mirt {
namespace {

const char kGothic[] = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

class FontSettingsTest : public IniFixture {
 protected:
  void Load(int group) { LoadFontSettings(s_->Views(), FileProfileStore(), ini_.c_str(), group); }
};

TEST_F(FontSettingsTest, DefaultsWithoutSettingsFile) {
  s_->font.widthPercent[0] = 11;  // fonts 1 and 2 keep their percentage words
  Load(FONT_GROUP_CALENDAR);
  const FontSection& f = s_->font;
  EXPECT_EQ(f.sizeFlag, 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(f.calendar.faceName[i], kGothic) << i;
    EXPECT_EQ(f.calendar.width[i], 0);
    EXPECT_EQ(f.calendar.height[i], 0);
    EXPECT_EQ(f.calendar.bold[i], 0);
  }
  EXPECT_EQ(f.widthPercent[0], 11);
  EXPECT_EQ(f.widthPercent[2], 70);
  EXPECT_EQ(f.heightPercent[3], 70);
  EXPECT_EQ(f.widthPercent[4], 30);
  EXPECT_EQ(f.heightPercent[4], 30);
  EXPECT_EQ(f.list.faceName[0][0], '\0');
}

TEST_F(FontSettingsTest, ValuesCutToTheirBuffers) {
  Write("[font]\r\nsizeflg=0\r\n[font2]\r\ntype=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\r\n"
        "x=09951\r\ny= +12x\r\nbold=1\r\nital=257\r\n[font1]\r\nyLine=16\r\n");
  Load(FONT_GROUP_CALENDAR);
  EXPECT_EQ(s_->font.sizeFlag, 0);
  EXPECT_STREQ(s_->font.calendar.faceName[1], "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");  // 29 characters
  EXPECT_EQ(s_->font.calendar.width[1], 99);  // "099": whole, 995 would be out of range
  EXPECT_EQ(s_->font.calendar.height[1], 12);
  EXPECT_EQ(s_->font.listLineHeight[0], 0);  // yLine belongs to the list group
  const FontRequest r = FontRequestFor(s_->font, FONT_GROUP_CALENDAR, 1, 42, 40);
  EXPECT_EQ(r, (FontRequest{12, 99, 700, 1, 0, 0}));  // low byte of 257

  Load(FONT_GROUP_LIST);
  EXPECT_EQ(s_->font.listLineHeight[0], 16);
  EXPECT_STREQ(s_->font.list.faceName[0], kGothic);
  EXPECT_STREQ(s_->font.list.faceName[1], "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
}

// Sizes beyond what the customiser accepts read as their defaults: a font 999 high would
// leave the caption, the weekdays or the day numbers out of their bands.
TEST_F(FontSettingsTest, SizesOutsideTheirRangeReadAsTheDefault) {
  struct {
    const char* ini;
    int group;
    std::int32_t (*field)(const FontSection&);
    int want;
  } cases[] = {
      {"[font1]\r\ny=9999999\r\n", 0, [](const FontSection& f) { return f.calendar.height[0]; }, 0},
      {"[font1]\r\ny=200\r\n", 0, [](const FontSection& f) { return f.calendar.height[0]; }, 200},
      {"[font1]\r\ny=201\r\n", 0, [](const FontSection& f) { return f.calendar.height[0]; }, 0},
      {"[font2]\r\nx=-5\r\n", 0, [](const FontSection& f) { return f.calendar.width[1]; }, 0},
      {"[font2]\r\nx=100\r\n", 0, [](const FontSection& f) { return f.calendar.width[1]; }, 100},
      {"[font3]\r\nxr=9999999\r\n", 0, [](const FontSection& f) { return f.widthPercent[2]; }, 70},
      {"[font3]\r\nyr=0\r\n", 0, [](const FontSection& f) { return f.heightPercent[2]; }, 70},
      {"[font5]\r\nyr=101\r\n", 0, [](const FontSection& f) { return f.heightPercent[4]; }, 30},
      {"[font5]\r\nxr=1\r\n", 0, [](const FontSection& f) { return f.widthPercent[4]; }, 1},
      {"[font1]\r\ny=9999999\r\n", 1, [](const FontSection& f) { return f.list.height[0]; }, 0},
      {"[font2]\r\nyLine=999\r\n", 1, [](const FontSection& f) { return f.listLineHeight[1]; }, 0},
      {"[font2]\r\nyLine=18\r\n", 1, [](const FontSection& f) { return f.listLineHeight[1]; }, 18},
      // Styles: any number has its meaning.
      {"[font1]\r\nital=257\r\n", 0, [](const FontSection& f) { return f.calendar.italic[0]; }, 257},
  };
  for (const auto& c : cases) {
    Write(c.ini);
    *s_ = LocalSections{};
    Load(c.group);
    EXPECT_EQ(c.field(s_->font), c.want) << c.ini << " group " << c.group;
  }
}

TEST(FontRequest, CalendarFontsThreeToFiveFollowTheCell) {
  LocalSections s;
  s.font.sizeFlag = 1;
  for (int i = 2; i < 5; ++i) {
    s.font.widthPercent[i] = s.font.heightPercent[i] = i == 4 ? 30 : 70;
    s.font.calendar.width[i] = 5;
    s.font.calendar.height[i] = 6;
  }
  s.font.calendar.height[0] = 20;
  s.font.calendar.width[0] = 9;
  EXPECT_EQ(FontRequestFor(s.font, 0, 2, 42, 40).height, 28);
  EXPECT_EQ(FontRequestFor(s.font, 0, 2, 42, 40).width, 14);
  EXPECT_EQ(FontRequestFor(s.font, 0, 4, 42, 40).height, 12);
  EXPECT_EQ(FontRequestFor(s.font, 0, 4, 42, 40).width, 6);
  EXPECT_EQ(FontRequestFor(s.font, 0, 3, 0, 0).height, 0);  // the system picks a size
  EXPECT_EQ(FontRequestFor(s.font, 0, 0, 42, 40).height, 20);
  EXPECT_EQ(FontRequestFor(s.font, 0, 0, 42, 40).width, 9);
  s.font.sizeFlag = 0;
  EXPECT_EQ(FontRequestFor(s.font, 0, 2, 42, 40).height, 6);
  EXPECT_EQ(FontRequestFor(s.font, 0, 2, 42, 40).width, 5);
  // the list's slots never scale
  s.font.sizeFlag = 1;
  s.font.list.height[1] = 16;
  EXPECT_EQ(FontRequestFor(s.font, 1, 1, 42, 40).height, 16);
}

// Runs the enumerations as the Win32 shell does over a list of installed families; a font
// is made unless its face is in `failing`. Returns the number of enumerations.
int Fill(FontSlotFilling& filling, int slots, const std::vector<std::string>& families,
         const std::vector<std::string>& failing = {}) {
  int passes = 0;
  do {
    ++passes;
    filling.BeginPass();
    for (const std::string& family : families) {
      const unsigned mask = filling.MatchFamily(family.c_str());
      for (int i = 0; i < slots; ++i)
        if ((mask & (1u << i)) != 0 &&
            std::find(failing.begin(), failing.end(), family) == failing.end())
          filling.SetCreated(i);
    }
  } while (filling.PrepareNextPass() && passes < 100);
  return passes;
}

TEST(FontSlotFilling, ExactFacesEmptyAndMissingFaces) {
  FontGroup g{};
  std::strcpy(g.faceName[0], "Arial");
  std::strcpy(g.faceName[1], "");
  std::strcpy(g.faceName[2], "Nowhere Sans");
  std::strcpy(g.faceName[3], "Arial");
  std::strcpy(g.faceName[4], "Arial Black");
  FontSlotFilling filling(g, 5, "Arial");
  const int passes = Fill(filling, 5, {"Arial Black Italic", "Arial Narrow", "Arial"});
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(filling.HasFont(i)) << i;
  EXPECT_STREQ(g.faceName[1], "Arial");  // replaced by the default face
  EXPECT_STREQ(g.faceName[2], "Arial");
  EXPECT_STREQ(g.faceName[4], "Arial");  // "Arial Black" is not installed, only names it begins
  EXPECT_EQ(passes, 4);
}

TEST(FontSlotFilling, SystemWhenTheDefaultFaceIsMissing) {
  FontGroup g{};
  std::strcpy(g.faceName[0], "Gone");
  std::strcpy(g.faceName[1], "Courier");
  FontSlotFilling filling(g, 2, kGothic);
  Fill(filling, 2, {"Courier", "System"});
  EXPECT_TRUE(filling.HasFont(0));
  EXPECT_STREQ(g.faceName[0], "System");
  EXPECT_STREQ(g.faceName[1], "Courier");
}

TEST(FontSlotFilling, NeitherFallbackInstalledLeavesTheSlotWithoutFont) {
  FontGroup g{};
  std::strcpy(g.faceName[0], "Gone");
  std::strcpy(g.faceName[1], "Courier");
  FontSlotFilling filling(g, 2, kGothic);
  EXPECT_EQ(Fill(filling, 2, {"Courier"}), 1);
  EXPECT_FALSE(filling.HasFont(0));
  EXPECT_TRUE(filling.HasFont(1));
  EXPECT_STREQ(g.faceName[0], "Gone");
}

TEST(FontSlotFilling, AFaceThatCannotBeCreatedEndsTheLoop) {
  FontGroup g{};
  std::strcpy(g.faceName[0], "Broken");
  std::strcpy(g.faceName[1], "Gone");
  std::strcpy(g.faceName[2], "Fine");
  FontSlotFilling filling(g, 3, "Broken");
  // The default face is listed but no font of it can be made: each slot is tried once more.
  const int passes = Fill(filling, 3, {"Broken", "Fine"}, {"Broken"});
  EXPECT_LE(passes, 4);
  EXPECT_FALSE(filling.HasFont(0));
  EXPECT_FALSE(filling.HasFont(1));
  EXPECT_TRUE(filling.HasFont(2));
}

TEST(FontSlotFilling, UnterminatedFaceMatchesNothing) {
  FontGroup g{};
  std::memset(g.faceName[0], 'A', sizeof g.faceName[0]);
  FontSlotFilling filling(g, 1, "Arial");
  filling.BeginPass();
  EXPECT_EQ(filling.MatchFamily(std::string(32, 'A').c_str()), 0u);
  EXPECT_EQ(filling.MatchFamily("Arial"), 0u);
  EXPECT_TRUE(filling.PrepareNextPass());
  EXPECT_STREQ(g.faceName[0], "Arial");
}

// Last of the file: the choice holds for the rest of the process.
TEST(DefaultFace, WesternFaceOnceTheLocaleFlagWasSeen) {
  EXPECT_STREQ(DefaultFontFace(), kGothic);
  ChooseDefaultFontFace(0);
  EXPECT_STREQ(DefaultFontFace(), kGothic);
  ChooseDefaultFontFace(1);
  EXPECT_STREQ(DefaultFontFace(), "Arial");
  ChooseDefaultFontFace(0);  // stays for the whole process
  EXPECT_STREQ(DefaultFontFace(), "Arial");
}

}  // namespace
}  // namespace mirt
