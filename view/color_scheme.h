// The colour schemes of the calendar (group 0) and the list window (group 1): the item
// tables, the default rows, reading a scheme from a settings file into the Color section,
// and the relief pen colours derived from a background colour.
#ifndef MIRT_VIEW_COLOR_SCHEME_H
#define MIRT_VIEW_COLOR_SCHEME_H

#include <cstdint>

#include "engine/base/profile.h"
#include "family/sections_layout.h"

namespace mirt {

constexpr int COLOR_GROUP_CALENDAR = 0;
constexpr int COLOR_GROUP_LIST = 1;
constexpr int kColorColumns = 5;
constexpr int kCalendarColorItems = 9;
constexpr int kListColorItems = 5;

// Items of the calendar group.
enum CalendarColorItem {
  ITEM_DATE = 0,
  ITEM_WEEKDAY = 1,
  ITEM_WEEKDAY_SELECTED = 2,
  ITEM_BACKGROUND = 3,
  ITEM_DAY = 4,
  ITEM_DAY_MARKED = 5,
  ITEM_SELECTED = 6,
  ITEM_SELECTED_MARKED = 7,
  ITEM_ROKUYOU = 8
};

enum ReliefStyle { RELIEF_FLAT = 0, RELIEF_SUNKEN = 1, RELIEF_RAISED = 2 };

// Number of items of a group (9 or 5); 0 for any other group.
int ColorItemCount(int group);
// The name (settings key) of an item of a group; "" outside the group.
const char* ColorItemName(int group, int item);
// The group's part of the section; group 1 is the list window's, anything else the calendar's.
ColorGroup& ColorGroupOf(ColorSection& section, int group);
const ColorGroup& ColorGroupOf(const ColorSection& section, int group);

// Reads one group of `iniPath` into the section: item names, scheme name, relief styles
// (group 0 only) and both colour rows of every item, each with its default.
void LoadColorScheme(const SharedViews& views, const ProfileStore& profile, const char* iniPath,
                     int group);

// The five values of a colour row, read at character positions 0, 9, 18, 27 and 36 of the
// text; a position past the end of the text reads 0.
void ReadColorRow(const char* text, std::int32_t out[kColorColumns]);

// Pen colours of a relief, from a background COLORREF, each channel on its own and rounded
// down to a multiple of 4.
struct ReliefColors {
  std::uint32_t light = 0, mid = 0, dark = 0;
  bool operator==(const ReliefColors&) const = default;
};
ReliefColors ReliefColorsOf(std::uint32_t background);

// Offset of an item's text from its relief style: -1 when raised (2), else the style itself.
int TextOffsetOfStyle(int style);

}  // namespace mirt

#endif
