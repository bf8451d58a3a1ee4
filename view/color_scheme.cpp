// Colour schemes read from the settings files into the Color section.
#include "view/color_scheme.h"

#include <cstring>

#include "engine/base/sjis_text.h"
#include "family/setting_table.h"

namespace mirt {
namespace {

// Each channel by its own byte, rounded down to a multiple of 4.
std::uint32_t PerChannel(std::uint32_t colour, int (*rule)(int)) {
  // Calls the rule once each for the bits at shifts 0, 8 and 16; the top byte of the result stays
  // 0. The mask clears the low two bits, so 255 from a rule is stored as 252.
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int channel = static_cast<int>((colour >> shift) & 0xFF);
    out |= static_cast<std::uint32_t>(rule(channel) & 0xFC) << shift;
  }
  return out;
}

}  // namespace

const char* ColorItemName(int group, int item) { return ColorItemKey(group, item); }

int ColorItemCount(int group) { return ColorItems(group); }

ColorGroup& ColorGroupOf(ColorSection& section, int group) {
  return group == COLOR_GROUP_LIST ? section.list : section.calendar;
}

const ColorGroup& ColorGroupOf(const ColorSection& section, int group) {
  return group == COLOR_GROUP_LIST ? section.list : section.calendar;
}

void ReadColorRow(const char* text, std::int32_t out[kColorColumns]) { ParseColorRow(text, out); }

void LoadColorScheme(const SharedViews& views, const ProfileStore& profile, const char* iniPath,
                     int group) {
  const int items = ColorItemCount(group);
  // An unknown group must stop here: ColorGroupOf maps everything but the list group to the
  // calendar and would overwrite its scheme.
  if (views.color == nullptr || items == 0) return;
  ColorGroup& g = ColorGroupOf(*views.color, group);
  for (int i = 0; i < items; ++i) {
    // Cleared first so that no tail of an earlier, longer name remains after the new one.
    std::memset(g.itemNames[i], 0, sizeof g.itemNames[i]);
    CopyCut(g.itemNames[i], sizeof g.itemNames[i], ColorItemName(group, i));
  }
  const SettingGroup rows = group == COLOR_GROUP_LIST ? SettingGroup::ListColors
                                                      : SettingGroup::CalendarColors;
  // The setting table holds the rows of all groups, so the ones for this group are picked out; no
  // default face is needed for colours.
  for (const SettingRow& row : SettingRows())
    if (row.group == rows) ReadSettingRow(profile, iniPath, row, views, {});
}

ReliefColors ReliefColorsOf(std::uint32_t background) {
  ReliefColors c;
  // For a channel of 192: light is 48 + 192 = 240, mid is 96 + 24 + 6 = 126, cut to 124, and dark
  // is 48 + 6 = 54, cut to 52.
  c.light = PerChannel(background, [](int b) { return b / 4 + 192; });
  c.mid = PerChannel(background, [](int b) { return b / 2 + b / 8 + b / 32; });
  c.dark = PerChannel(background, [](int b) { return b / 4 + b / 32; });
  return c;
}

int TextOffsetOfStyle(int style) { return style == RELIEF_RAISED ? -1 : style; }

}  // namespace mirt
