// Colour schemes: the default rows and reliefs, positional row reading, both groups, and
// the relief pen colours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/view/ini_fixture.h"
#include "view/color_scheme.h"

namespace mirt {
namespace {

// Load writes through the views of the fixture's settings and Group reads the stored colours back,
// so the tests see what the loader left behind.
class ColorSchemeTest : public IniFixture {
 protected:
  void Load(int group) { LoadColorScheme(s_->Views(), FileProfileStore(), ini_.c_str(), group); }
  const ColorGroup& Group(int group) { return ColorGroupOf(s_->color, group); }
};

TEST_F(ColorSchemeTest, DefaultsWithoutSettingsFile) {
  Load(COLOR_GROUP_CALENDAR);
  const ColorGroup& g = Group(0);
  const int reliefs[9] = {2, 2, 1, 1, 2, 2, 1, 1, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(g.relief[i], reliefs[i]) << i;
  // The name is kept in Shift-JIS, so it is compared byte by byte.
  EXPECT_STREQ(g.schemeName, "\x95\x57\x8F\x80");  // 標準
  EXPECT_STREQ(g.itemNames[0], "Date");
  EXPECT_STREQ(g.itemNames[5], "Not select day(have a schedule)");
  EXPECT_STREQ(g.itemNames[8], "Rokuyou");
  // Side 0 is the row from [colorf] and side 1 the one from [colorb]. Red is the lowest byte of a
  // value: 255 is pure red, and 10485760 is 0xA00000, a blue of 160.
  struct {
    int item, column, side;
    std::int32_t value;
  } cells[] = {
      {0, 0, 0, 128},      {0, 1, 0, 255},      {0, 4, 1, 16777215}, {1, 0, 1, 10485760},
      {1, 3, 1, 15269887}, {2, 0, 1, 16776960}, {3, 0, 0, 12632256}, {3, 0, 1, 8421440},
      {4, 2, 0, 16711680}, {5, 0, 1, 8454143},  {6, 4, 1, 65280},    {7, 1, 1, 33023},
      {8, 0, 0, 128},      {8, 4, 1, 0},
  };
  for (auto& c : cells) EXPECT_EQ(g.colors[c.item][c.column][c.side], c.value) << c.item << c.column;
}

// A missing key keeps its default, but a key that is present replaces its whole row. Date=255
// therefore sets the later columns to 0 instead of leaving their defaults. A sixth value in a row
// is ignored.
TEST_F(ColorSchemeTest, SettingsRowsAndReliefsAsRead) {
  Write("[shadow]\r\nDate=12\r\nRokuyou=x\r\nBackground=0\r\n"
        "[colorf]\r\nDate=255\r\nRokuyou=00000001 00000002 00000003 00000004 00000005 99\r\n"
        "[colorb]\r\nBackground=1        2        3\r\n"
        "[colorname]\r\ncolorname=Mine\r\n");
  Load(COLOR_GROUP_CALENDAR);
  const ColorGroup& g = Group(0);
  EXPECT_EQ(g.relief[0], 1);  // only the first character
  EXPECT_EQ(g.relief[8], 0);
  EXPECT_EQ(g.relief[3], 0);
  EXPECT_EQ(g.relief[1], 2);  // missing key: default
  const std::int32_t date[5] = {255, 0, 0, 0, 0};
  const std::int32_t rokuyou[5] = {1, 2, 3, 4, 5};
  const std::int32_t background[5] = {1, 2, 3, 0, 0};
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(g.colors[0][j][0], date[j]);
    EXPECT_EQ(g.colors[8][j][0], rokuyou[j]);
    EXPECT_EQ(g.colors[3][j][1], background[j]);
  }
  EXPECT_EQ(g.colors[0][0][1], 16777215);  // the other row keeps its default
  EXPECT_STREQ(g.schemeName, "Mine");
}

// Each value is read from its own nine-character field. In the fourth case "garbage" starts at 18
// and gives 0, while 12 starts at 28, still inside the field from 27, and is read as column 3.
TEST(ColorRow, ValuesAtFixedPositions) {
  struct Case {
    const char* text;
    std::int32_t expected[5];
  } cases[] = {
      {"00000128 00000255 16711680 16711935 00000255", {128, 255, 16711680, 16711935, 255}},
      {"", {0, 0, 0, 0, 0}},
      {"1 2 3 4 5", {1, 0, 0, 0, 0}},  // the values must stand at 0, 9, 18, 27, 36
      {"  -7     +8       garbage   12", {-7, 8, 0, 12, 0}},
      {"00000001 00000002 00000003 00000004 0", {1, 2, 3, 4, 0}},
  };
  for (auto& c : cases) {
    // The nines show that every column is written, even for an empty text.
    std::int32_t out[5] = {9, 9, 9, 9, 9};
    ReadColorRow(c.text, out);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(out[j], c.expected[j]) << c.text << " column " << j;
  }
}

// The list group has no reliefs in the file, so the 7 set beforehand must survive the load. The
// calendar group must stay at zero: loading it as well would have put 128 in its first colour.
TEST_F(ColorSchemeTest, ListGroupKeepsReliefWordsAndTheCalendarGroup) {
  s_->color.list.relief[0] = 7;
  Write("[colorb]\r\nData(select day)=00000001\r\n");
  Load(COLOR_GROUP_LIST);
  const ColorGroup& g = Group(1);
  EXPECT_EQ(g.relief[0], 7);
  EXPECT_STREQ(g.itemNames[4], "Data(select day)");
  EXPECT_EQ(g.itemNames[5][0], '\0');
  EXPECT_EQ(g.colors[0][0][0], 12632256);
  EXPECT_EQ(g.colors[2][0][1], 33023);
  EXPECT_EQ(g.colors[4][0][1], 1);
  EXPECT_EQ(g.colors[4][1][1], 0);
  EXPECT_EQ(Group(0).colors[0][0][0], 0);  // untouched
}

// Each byte is worked out alone and ends as a multiple of four, so a light value of 255 becomes
// 252, or FC. A channel of 0 gives 192, 0 and 0, without the 4 that the example below adds.
TEST(ReliefColors, PerChannelAndRoundedToFour) {
  struct Case {
    std::uint32_t background;
    ReliefColors expected;
  } cases[] = {
      {0xFFFFFF, {0xFCFCFC, 0xA4A4A4, 0x444444}},
      {0x000000, {0xC0C0C0, 0x000000, 0x000000}},
      // red 128: light 32+192 = 224, mid 64+16+4 = 84, dark 32+4 = 36; green 255 as white
      {0x00FF80, {0xC0FCE0, 0x00A454, 0x004424}},
      {0x80FFFF, {0xE0FCFC, 0x54A4A4, 0x244444}},
  };
  for (auto& c : cases) EXPECT_EQ(ReliefColorsOf(c.background), c.expected) << std::hex << c.background;
  // The top byte of a garbage value does not leak into the pens.
  EXPECT_EQ(ReliefColorsOf(0xFF000000u).light, 0xC0C0C0u);
}

// One signed value serves both directions, so flat text must give exactly 0 to stay in place.
TEST(TextOffset, RaisedMovesUpLeftSunkenDownRight) {
  EXPECT_EQ(TextOffsetOfStyle(RELIEF_FLAT), 0);
  EXPECT_EQ(TextOffsetOfStyle(RELIEF_SUNKEN), 1);
  EXPECT_EQ(TextOffsetOfStyle(RELIEF_RAISED), -1);
}

}  // namespace
}  // namespace mirt
