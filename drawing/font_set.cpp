// A group's fonts made for a target over an enumeration of the families it lists, with a
// Japanese face standing in for the texts a Western face has no glyphs for.
#include "drawing/font_set.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "family/win32/wide_text.h"

namespace mirt {
namespace {

// Words of every kind the month shows in Japanese: rokuyou, weekdays, era and date words.
constexpr wchar_t kJapaneseProbe[] = L"大安赤口先勝友引先負仏滅日月火水木金土年令和";

// What one enumeration of MakeFontSet works with; it belongs to the calling thread.
struct Enumeration {
  const FontSection* section;
  int group;
  CellSize cell;
  double scale;
  HFONT* fonts;
  LOGFONTW made[kMaxFontSlots];
};

int ScaledSize(int size, double scale) {
  return scale == 1 ? size : static_cast<int>(std::lround(size * scale));
}

int CALLBACK MatchFamily(const LOGFONTW* family, const TEXTMETRICW*, DWORD, LPARAM data) {
  Enumeration& e = *reinterpret_cast<Enumeration*>(data);
  const std::string face = SjisFromWide(family->lfFaceName);
  const FontGroup& g = FontGroupOf(*e.section, e.group);
  for (int i = 0; i < FontCount(e.group); ++i) {
    const char(&type)[32] = g.faceName[i];
    // A face read from a section another program wrote may lack its terminator.
    if (e.fonts[i] != nullptr || std::strlen(face.c_str()) >= sizeof type ||
        std::strncmp(type, face.c_str(), sizeof type) != 0)
      continue;
    const FontRequest r = FontRequestFor(*e.section, e.group, i, e.cell.width, e.cell.height);
    LOGFONTW font = *family;
    font.lfHeight = ScaledSize(r.height, e.scale);
    font.lfWidth = ScaledSize(r.width, e.scale);
    font.lfWeight = r.weight;
    font.lfItalic = r.italic;
    font.lfUnderline = r.underline;
    font.lfStrikeOut = r.strikeOut;
    e.fonts[i] = CreateFontIndirectW(&font);
    e.made[i] = font;
  }
  return 1;
}

// Whether the font selected into dc has a glyph for every character of the text.
bool HasGlyphs(HDC dc, const wchar_t* text, int length) {
  std::vector<WORD> glyphs(static_cast<std::size_t>(length));
  if (GetGlyphIndicesW(dc, text, length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    return true;  // nothing better to know: draw as the face is
  for (WORD g : glyphs)
    if (g == 0xFFFF) return false;
  return true;
}

// The first face the target lists for the Japanese character set: the Japanese default
// face where it is there, else the first horizontal one.
int CALLBACK NoteJapaneseFace(const LOGFONTW* family, const TEXTMETRICW*, DWORD, LPARAM data) {
  auto& chosen = *reinterpret_cast<std::wstring*>(data);
  const std::wstring face = family->lfFaceName;
  if (face.empty() || face[0] == L'@') return 1;
  if (face == L"ＭＳ Ｐゴシック") {
    chosen = face;
    return 0;
  }
  if (chosen.empty()) chosen = face;
  return 1;
}

}  // namespace

std::wstring JapaneseFace(HDC dc) {
  LOGFONTW wanted{};
  wanted.lfCharSet = SHIFTJIS_CHARSET;
  std::wstring chosen;
  EnumFontFamiliesExW(dc, &wanted, NoteJapaneseFace, reinterpret_cast<LPARAM>(&chosen), 0);
  return chosen;
}

bool FontCoversText(HDC dc, HFONT font, const std::wstring& text) {
  HGDIOBJ old = SelectObject(dc, font);
  const bool covers = HasGlyphs(dc, text.c_str(), static_cast<int>(text.size()));
  SelectObject(dc, old);
  return covers;
}

bool FontLacksJapanese(HDC dc, HFONT font) { return !FontCoversText(dc, font, kJapaneseProbe); }

namespace {

HFONT MakeFallback(const LOGFONTW& made, const std::wstring& face) {
  LOGFONTW font = made;
  font.lfCharSet = SHIFTJIS_CHARSET;
  std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

}  // namespace

FontSet& FontSet::operator=(FontSet&& other) noexcept {
  if (this == &other) return *this;
  Clear();
  for (int i = 0; i < kMaxFontSlots; ++i) {
    fonts_[i] = other.fonts_[i];
    fallback_[i] = other.fallback_[i];
    other.fonts_[i] = other.fallback_[i] = nullptr;
  }
  return *this;
}

void FontSet::Clear() {
  for (int i = 0; i < kMaxFontSlots; ++i) {
    if (fonts_[i] != nullptr) DeleteObject(fonts_[i]);
    if (fallback_[i] != nullptr) DeleteObject(fallback_[i]);
    fonts_[i] = fallback_[i] = nullptr;
  }
}

HFONT FontSet::Font(int slot) const { return Valid(slot) ? fonts_[slot] : nullptr; }

HFONT FontSet::Select(HDC dc, int slot) const {
  HFONT font = Font(slot);
  if (font == nullptr) return static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
  return static_cast<HFONT>(SelectObject(dc, font));
}

HFONT FontSet::FontForText(HDC dc, int slot, const std::wstring& text) const {
  if (!FallsBack(slot)) return Font(slot);
  SelectObject(dc, fonts_[slot]);
  return HasGlyphs(dc, text.c_str(), static_cast<int>(text.size())) ? fonts_[slot]
                                                                    : fallback_[slot];
}

FontSet MakeFontSet(HDC dc, const FontSection& section, int group, const CellSize& cell,
                    double scale) {
  FontSet set;
  Enumeration e{&section, group, cell, scale, set.fonts_, {}};
  EnumFontFamiliesW(dc, nullptr, MatchFamily, reinterpret_cast<LPARAM>(&e));
  // A face without Japanese glyphs (the Western default) gets its stand-in.
  std::wstring japanese;
  bool looked = false;
  HGDIOBJ old = GetCurrentObject(dc, OBJ_FONT);
  for (int i = 0; i < FontCount(group); ++i) {
    if (set.fonts_[i] == nullptr) continue;
    SelectObject(dc, set.fonts_[i]);
    if (HasGlyphs(dc, kJapaneseProbe, static_cast<int>(std::size(kJapaneseProbe) - 1))) continue;
    if (!looked) japanese = JapaneseFace(dc);
    looked = true;
    if (!japanese.empty()) set.fallback_[i] = MakeFallback(e.made[i], japanese);
  }
  SelectObject(dc, old);
  return set;
}

}  // namespace mirt
