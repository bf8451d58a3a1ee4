// The font objects of one drawing: a group's fonts (the calendar's five, the list window's
// two) made from the Font section for a target device context at a scale, owned by the
// caller that made them. Making them never writes the section.
#ifndef MIRT_DRAWING_FONT_SET_H
#define MIRT_DRAWING_FONT_SET_H

#include <windows.h>

#include <string>

#include "view/font_settings.h"
#include "view/layout.h"

namespace mirt {

class FontSet {
 public:
  FontSet() = default;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;
  FontSet(FontSet&& other) noexcept { *this = static_cast<FontSet&&>(other); }
  FontSet& operator=(FontSet&& other) noexcept;
  ~FontSet() { Clear(); }

  // The slot's font, or null where its face is not installed on the target.
  HFONT Font(int slot) const;
  // Selects the slot's font and returns the font it replaced; a slot without a font keeps
  // the current font selected (and returns it).
  HFONT Select(HDC dc, int slot) const;
  // The font a text of the slot is drawn in: the slot's own, or, where that font lacks a
  // glyph of the text (a Western face and Japanese words), the same request in a face of
  // the Japanese character set. The slot's font is selected into dc while it decides.
  HFONT FontForText(HDC dc, int slot, const std::wstring& text) const;
  // The slot's font lacks Japanese glyphs and a Japanese face stands in for its texts.
  bool FallsBack(int slot) const { return Valid(slot) && fallback_[slot] != nullptr; }

 private:
  friend FontSet MakeFontSet(HDC dc, const FontSection& section, int group, const CellSize& cell,
                             double scale);
  static bool Valid(int slot) { return slot >= 0 && slot < kMaxFontSlots; }
  void Clear();

  HFONT fonts_[kMaxFontSlots] = {};
  HFONT fallback_[kMaxFontSlots] = {};
};

// Whether the font has a glyph for every character of the text (selected into dc to tell).
bool FontCoversText(HDC dc, HFONT font, const std::wstring& text);
// Whether the font lacks the glyphs of the month's Japanese words.
bool FontLacksJapanese(HDC dc, HFONT font);
// The face that stands in for Japanese texts: the first face dc lists for the Japanese
// character set (the Japanese default face where it is there), or "" without one.
std::wstring JapaneseFace(HDC dc);

// The group's fonts for dc: each slot whose face the target lists is made from that
// family's description with the slot's request (view/font_settings.h); cell-relative fonts
// follow `cell` (in dc's units), the others take their section sizes times `scale`.
FontSet MakeFontSet(HDC dc, const FontSection& section, int group, const CellSize& cell,
                    double scale = 1);

}  // namespace mirt

#endif
