// Font settings of the calendar (group 0, five fonts) and the list window (group 1, two
// fonts): reading them into the Font section, the process's default face, the size and
// style each font is requested with, and the choice of a face for every font slot.
#ifndef MIRT_VIEW_FONT_SETTINGS_H
#define MIRT_VIEW_FONT_SETTINGS_H

#include "engine/base/profile.h"
#include "family/sections_layout.h"

namespace mirt {

constexpr int FONT_GROUP_CALENDAR = 0;
constexpr int FONT_GROUP_LIST = 1;
constexpr int kMaxFontSlots = 5;

// Number of fonts of a group (5 or 2); 0 for any other group.
int FontCount(int group);
FontGroup& FontGroupOf(FontSection& section, int group);
const FontGroup& FontGroupOf(const FontSection& section, int group);

// The process's default face, Shift-JIS: "ＭＳ Ｐゴシック", or "Arial" from the first time
// fonts are set up with the locale flag set. Safe from the list thread too.
const char* DefaultFontFace();
void ChooseDefaultFontFace(int localeFlag);

// Reads one group of `iniPath` into the section ("sizeflg" first for group 0), with the
// process's default face for a missing "type".
void LoadFontSettings(const SharedViews& views, const ProfileStore& profile, const char* iniPath,
                      int group);

// What a font slot is created with, beside the family's own description.
struct FontRequest {
  int height = 0, width = 0, weight = 400;
  unsigned char italic = 0, underline = 0, strikeOut = 0;
  bool operator==(const FontRequest&) const = default;
};
// Calendar fonts 3 to 5 follow the cell size while "sizeflg" is set; every other font
// takes its own width and height.
FontRequest FontRequestFor(const FontSection& section, int group, int slot, int cellWidth,
                           int cellHeight);

// The choice of faces over repeated enumerations of the installed families. A slot whose
// face is not installed gets the default face (or "System") written into the section and
// is matched again by the next enumeration; a slot that still gets no font after that one
// replacement keeps none, so the loop always ends.
class FontSlotFilling {
 public:
  FontSlotFilling(FontGroup& group, int slotCount, const char* defaultFace);
  void BeginPass();
  // One installed family: notes the default face and "System", and returns the mask of
  // slots without a font whose face equals the family's name exactly.
  unsigned MatchFamily(const char* face);
  void SetCreated(int slot);
  bool HasFont(int slot) const { return hasFont_[slot]; }
  // After an enumeration: writes the replacement face into the first slot that needs one
  // and returns true, or returns false when no further enumeration can help.
  bool PrepareNextPass();

 private:
  FontGroup& group_;
  int slotCount_;
  const char* defaultFace_;
  bool defaultFound_ = false;
  bool systemFound_ = false;
  bool hasFont_[kMaxFontSlots] = {};
  bool replaced_[kMaxFontSlots] = {};
};

}  // namespace mirt

#endif
