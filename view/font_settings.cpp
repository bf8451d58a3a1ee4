// Font settings read into the Font section, and the choice of a face for each font slot.
#include "view/font_settings.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"
#include "family/setting_table.h"

namespace mirt {
namespace {

// Loads a group's font settings, turns one slot's settings into a size and style request, and
// picks an installed face for each slot. The western flag is shared by the whole process and has
// to be set before a load if missing faces are to follow it. FontSlotFilling expects BeginPass,
// then MatchFamily for each installed family with SetCreated for the slots that got a font, then
// PrepareNextPass, whose true result asks for another pass. Replacement faces go into the caller's
// FontGroup itself, so they stay in the section afterwards.
constexpr auto kJapaneseFace = Sjis(u8"ＭＳ Ｐゴシック");
constexpr char kWesternFace[] = "Arial";
constexpr char kSystemFace[] = "System";

std::atomic<bool> westernFace{false};

int Scaled(int percent, long long size, int divisor) {
  // Multiplied in 64 bits and before dividing, so neither overflow nor early rounding spoils the
  // result: 80 percent of 25 with divisor 2 is 2000 / 2 / 100 = 10.
  const long long v = static_cast<long long>(percent) * size / divisor / 100;
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

int FontCount(int group) {
  if (group == FONT_GROUP_CALENDAR) return 5;
  if (group == FONT_GROUP_LIST) return 2;
  return 0;
}

FontGroup& FontGroupOf(FontSection& section, int group) {
  return group == FONT_GROUP_LIST ? section.list : section.calendar;
}

const FontGroup& FontGroupOf(const FontSection& section, int group) {
  return group == FONT_GROUP_LIST ? section.list : section.calendar;
}

const char* DefaultFontFace() { return westernFace.load() ? kWesternFace : kJapaneseFace.c_str(); }

// A zero flag leaves the choice alone, so a later call cannot bring the Japanese face back.
void ChooseDefaultFontFace(int localeFlag) {
  if (localeFlag != 0) westernFace.store(true);
}

void LoadFontSettings(const SharedViews& views, const ProfileStore& p, const char* iniPath,
                      int group) {
  // Other groups are turned away here because FontGroupOf would treat them as the calendar.
  if (views.font == nullptr || FontCount(group) == 0) return;
  const SettingGroup rows =
      group == FONT_GROUP_LIST ? SettingGroup::ListFonts : SettingGroup::CalendarFonts;
  SettingDefaults defaults;
  defaults.defaultFace = DefaultFontFace();
  for (const SettingRow& row : SettingRows())
    if (row.group == rows) ReadSettingRow(p, iniPath, row, views, defaults);
}

FontRequest FontRequestFor(const FontSection& s, int group, int slot, int cellWidth,
                           int cellHeight) {
  const FontGroup& g = FontGroupOf(s, group);
  FontRequest r;
  // Slots count from 0, so 2 to 4 are the fonts 3 to 5 that can follow the cell. The slot must be
  // a valid index of its group.
  if (group == FONT_GROUP_CALENDAR && slot >= 2 && slot <= 4 && s.sizeFlag != 0) {
    r.height = Scaled(s.heightPercent[slot], cellHeight, 1);
    // Width is measured against half the cell: 80 percent in a cell 30 wide gives 12.
    r.width = Scaled(s.widthPercent[slot], cellWidth, 2);
  } else {
    r.height = g.height[slot];
    r.width = g.width[slot];
  }
  // The Windows weights for bold and normal.
  r.weight = g.bold[slot] != 0 ? 700 : 400;
  r.italic = static_cast<unsigned char>(g.italic[slot] & 0xFF);
  r.underline = static_cast<unsigned char>(g.underline[slot] & 0xFF);
  r.strikeOut = static_cast<unsigned char>(g.strikeOut[slot] & 0xFF);
  return r;
}

// The group and the face string are kept by reference and pointer, so both must outlive this
// object. The clamp keeps slot indices inside the two flag arrays.
FontSlotFilling::FontSlotFilling(FontGroup& group, int slotCount, const char* defaultFace)
    : group_(group), slotCount_(std::clamp(slotCount, 0, kMaxFontSlots)), defaultFace_(defaultFace) {}

// Only the found flags start afresh; the created and replaced marks must last across passes, or
// the loop would lose its bound.
void FontSlotFilling::BeginPass() {
  defaultFound_ = false;
  systemFound_ = false;
}

unsigned FontSlotFilling::MatchFamily(const char* face) {
  if (std::strcmp(face, defaultFace_) == 0) defaultFound_ = true;
  if (std::strcmp(face, kSystemFace) == 0) systemFound_ = true;
  unsigned mask = 0;
  for (int i = 0; i < slotCount_; ++i) {
    // The comparison stops after 32 bytes, so the length test keeps a longer family name from
    // matching on its first 32 bytes alone.
    const char (&type)[32] = group_.faceName[i];
    // A face read from a section another program wrote may lack its terminator.
    if (!hasFont_[i] && std::strncmp(type, face, sizeof type) == 0 &&
        std::strlen(face) < sizeof type)
      mask |= 1u << i;
  }
  return mask;
}

void FontSlotFilling::SetCreated(int slot) {
  if (slot >= 0 && slot < slotCount_) hasFont_[slot] = true;
}

bool FontSlotFilling::PrepareNextPass() {
  // With neither face installed, a replacement would fail to match as well.
  if (!defaultFound_ && !systemFound_) return false;
  for (int i = 0; i < slotCount_; ++i) {
    if (hasFont_[i] || replaced_[i]) continue;
    // Marked so that each slot is replaced at most once: five slots allow at most five further
    // passes.
    replaced_[i] = true;
    char (&type)[32] = group_.faceName[i];
    std::memset(type, 0, sizeof type);
    CopyCut(type, sizeof type, defaultFound_ ? defaultFace_ : kSystemFace);
    return true;
  }
  return false;
}

}  // namespace mirt
