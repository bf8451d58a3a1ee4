// Colour schemes read from the settings files into the Color section.
#include "view/color_scheme.h"

#include <cstring>

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"

namespace mirt {
namespace {

// Five numbers of eight digits and four separators take 44 characters, which leaves room for the
// terminator.
constexpr int kRowBuffer = 48;
// One character and its terminator, so a relief style is a single digit.
constexpr int kReliefBuffer = 2;
constexpr int kSchemeNameBuffer = 260;

// The names serve both as settings keys and as the text stored in the section. Their order must
// match CalendarColorItem and kCalendarRows, because one index is used for all three.
const char* const kCalendarItemNames[kCalendarColorItems] = {
    "Date",
    "Day of the week(Not Select)",
    "Day of the Week(Select)",
    "Background",
    "Not select day(no schedule)",
    "Not select day(have a schedule)",
    "Select day(no schedule)",
    "Select day(have a schedule)",
    "Rokuyou"};

const char* const kListItemNames[kListColorItems] = {
    "Background", "Date(not select day)", "Date(select day)", "Data(not select day)",
    "Data(select day)"};

struct DefaultRows {
  const char* fore;
  const char* back;
};

// Every number is padded to eight digits so that the next one starts nine characters later, where
// ReadColorRow looks for it. An unpadded default would shift the columns after it.
const DefaultRows kCalendarRows[kCalendarColorItems] = {
    {"00000128 00000255 16711680 16711935 00000255", "16777215 16777215 16777215 16777215 16777215"},
    {"16777215 16777215 16777215 16711935 00000255", "10485760 00000255 16711680 15269887 15269887"},
    {"00000000 00000255 16711680 16711935 00000255", "16776960 16776960 16776960 15269887 15269887"},
    {"12632256 08421631 08421631 08421631 08421631", "08421440 08421631 08421631 08421631 08421631"},
    {"00000000 00000255 16711680 16711935 00000255", "16777215 16777215 16777215 16777215 16777215"},
    {"00000000 00000255 16711680 16711935 00000255", "08454143 08454143 08454143 08454143 08454143"},
    {"00000000 00000255 16711680 16711935 00000255", "00065280 00065280 00065280 00065280 00065280"},
    {"00000000 00000255 16711680 16711935 00000255", "00033023 00033023 00033023 00033023 00033023"},
    {"00000128 00000000 00000000 00000000 00000000", "00000000 00000000 00000000 00000000 00000000"}};

const DefaultRows kListRows[kListColorItems] = {
    {"12632256 08421631 08421631 08421631 08421631", "08421440 08421631 08421631 08421631 08421631"},
    {"00000000 00000255 16711680 16711935 00000255", "08454143 08454143 08454143 08454143 08454143"},
    {"00000000 00000255 16711680 16711935 00000255", "00033023 00033023 00033023 00033023 00033023"},
    {"00000000 00000255 16711680 16711935 00000255", "16777215 16777215 16777215 16777215 16777215"},
    {"00000000 00000255 16711680 16711935 00000255", "16776960 16776960 16776960 16776960 16776960"}};

// Item i's relief is the character at 2 * i.
constexpr char kDefaultReliefs[] = "2 2 1 1 2 2 1 1 0";
constexpr auto kDefaultSchemeName = Sjis(u8"標準");

// Each channel by its own byte, rounded down to a multiple of 4.
std::uint32_t PerChannel(std::uint32_t colour, int (*rule)(int)) {
  // Takes the bytes at shifts 0, 8 and 16; the top byte of the colour is dropped. The mask 0xFC
  // does the rounding and also keeps each result inside its own byte.
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int channel = static_cast<int>((colour >> shift) & 0xFF);
    out |= static_cast<std::uint32_t>(rule(channel) & 0xFC) << shift;
  }
  return out;
}

// `side` picks the half of each colour pair to fill, 0 for the foreground and 1 for the
// background; the other half is left alone, so LoadColorScheme calls this twice per item.
void ReadRow(const ProfileStore& profile, const char* iniPath, const char* section,
             const char* key, const char* fallback, std::int32_t (&columns)[kColorColumns][2],
             int side) {
  char text[kRowBuffer] = {};
  profile.ReadString(iniPath, section, key, fallback, text, kRowBuffer);
  std::int32_t values[kColorColumns];
  ReadColorRow(text, values);
  for (int j = 0; j < kColorColumns; ++j) columns[j][side] = values[j];
}

}  // namespace

const char* ColorItemName(int group, int item) {
  if (item < 0 || item >= ColorItemCount(group)) return "";
  return group == COLOR_GROUP_LIST ? kListItemNames[item] : kCalendarItemNames[item];
}

int ColorItemCount(int group) {
  if (group == COLOR_GROUP_CALENDAR) return kCalendarColorItems;
  if (group == COLOR_GROUP_LIST) return kListColorItems;
  return 0;
}

ColorGroup& ColorGroupOf(ColorSection& section, int group) {
  return group == COLOR_GROUP_LIST ? section.list : section.calendar;
}

const ColorGroup& ColorGroupOf(const ColorSection& section, int group) {
  return group == COLOR_GROUP_LIST ? section.list : section.calendar;
}

// Positions are fixed and separators are not searched for: "255 0 0" is 7 characters long, so
// column 0 starts at 0 while columns 1 to 4, at 9 and beyond, become 0. Null text gives five
// zeros.
void ReadColorRow(const char* text, std::int32_t out[kColorColumns]) {
  const std::size_t length = text != nullptr ? std::strlen(text) : 0;
  for (int j = 0; j < kColorColumns; ++j) {
    const std::size_t at = static_cast<std::size_t>(9 * j);
    out[j] = at < length ? ParseDecimal(text + at) : 0;
  }
}

void LoadColorScheme(const SharedViews& views, const ProfileStore& profile, const char* iniPath,
                     int group) {
  const int items = ColorItemCount(group);
  // An unknown group must stop here, since the table choices and ColorGroupOf below would treat it
  // as the calendar. Nothing in the section is changed in that case.
  if (views.color == nullptr || items == 0) return;
  ColorGroup& g = ColorGroupOf(*views.color, group);
  const char* const* names = group == COLOR_GROUP_LIST ? kListItemNames : kCalendarItemNames;
  const DefaultRows* rows = group == COLOR_GROUP_LIST ? kListRows : kCalendarRows;

  for (int i = 0; i < items; ++i) {
    // Clears the whole field so that no bytes of a longer earlier name remain behind the new one.
    std::memset(g.itemNames[i], 0, sizeof g.itemNames[i]);
    CopyCut(g.itemNames[i], sizeof g.itemNames[i], names[i]);
  }
  profile.ReadString(iniPath, "colorname", "colorname", kDefaultSchemeName, g.schemeName,
                     kSchemeNameBuffer);
  for (int i = 0; i < items; ++i) {
    // Only the calendar has relief styles; for the list group the relief fields keep what they
    // held.
    if (group == COLOR_GROUP_CALENDAR) {
      // Item 3 takes the character at index 6, '1' (sunken), and item 8 the one at index 16, '0'
      // (flat). The string needs one digit per calendar item, with single separators.
      const char fallback[2] = {kDefaultReliefs[2 * i], '\0'};
      char text[kReliefBuffer] = {};
      profile.ReadString(iniPath, "shadow", names[i], fallback, text, kReliefBuffer);
      g.relief[i] = ParseDecimal(text);
    }
    ReadRow(profile, iniPath, "colorf", names[i], rows[i].fore, g.colors[i], 0);
    ReadRow(profile, iniPath, "colorb", names[i], rows[i].back, g.colors[i], 1);
  }
}

// For a channel of 192, light is 48 + 192 = 240, mid is 96 + 24 + 6 = 126, rounded to 124, and
// dark is 48 + 6 = 54, rounded to 52. Each division truncates by itself, so merging the fractions
// could change the result.
ReliefColors ReliefColorsOf(std::uint32_t background) {
  ReliefColors c;
  c.light = PerChannel(background, [](int b) { return b / 4 + 192; });
  c.mid = PerChannel(background, [](int b) { return b / 2 + b / 8 + b / 32; });
  c.dark = PerChannel(background, [](int b) { return b / 4 + b / 32; });
  return c;
}

// Flat text stays in place (0) and sunken text moves by 1; a value outside ReliefStyle is passed
// through as the offset.
int TextOffsetOfStyle(int style) { return style == RELIEF_RAISED ? -1 : style; }

}  // namespace mirt
