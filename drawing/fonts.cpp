// Font objects of the calendar and the list window, made from the Font section over an
// enumeration of the installed families.
#include "drawing/fonts.h"

#include <string>

#include "engine/base/profile.h"
#include "family/win32/wide_text.h"

namespace mirt {
namespace {

HFONT fonts[2][kMaxFontSlots] = {};

bool ValidGroup(int group) { return group == FONT_GROUP_CALENDAR || group == FONT_GROUP_LIST; }

// What one enumeration of CreateFonts works with; it belongs to the calling thread.
struct Enumeration {
  int group;
  FontSlotFilling* filling;
  const FontSection* section;
  int cellWidth;
  int cellHeight;
};

int CALLBACK MatchFontFamily(const LOGFONTW* family, const TEXTMETRICW*, DWORD, LPARAM data) {
  Enumeration& e = *reinterpret_cast<Enumeration*>(data);
  const std::string face = SjisFromWide(family->lfFaceName);
  const unsigned mask = e.filling->MatchFamily(face.c_str());
  for (int i = 0; i < FontCount(e.group); ++i) {
    if ((mask & (1u << i)) == 0) continue;
    const FontRequest r = FontRequestFor(*e.section, e.group, i, e.cellWidth, e.cellHeight);
    LOGFONTW font = *family;
    font.lfHeight = r.height;
    font.lfWidth = r.width;
    font.lfWeight = r.weight;
    font.lfItalic = r.italic;
    font.lfUnderline = r.underline;
    font.lfStrikeOut = r.strikeOut;
    fonts[e.group][i] = CreateFontIndirectW(&font);
    if (fonts[e.group][i] != nullptr) e.filling->SetCreated(i);
  }
  return 1;
}

// Width and height of a slot left 0 take the window's default font, written back into the
// section so that later readers see them.
void FillDefaultSizes(HWND window, FontSection& s, int group) {
  FontGroup& g = FontGroupOf(s, group);
  for (int i = 0; i < FontCount(group); ++i) {
    if (g.width[i] == 0 || g.height[i] == 0) {
      HDC dc = GetDC(window);
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      ReleaseDC(window, dc);
      g.width[i] = metrics.tmAveCharWidth;
      g.height[i] = metrics.tmHeight;
    }
    if (group == FONT_GROUP_LIST && s.listLineHeight[i] < g.height[i]) s.listLineHeight[i] = g.height[i];
  }
}

}  // namespace

void LoadFontSettings(int group, const SharedViews& views) {
  if (!ValidGroup(group) || views.path == nullptr) return;
  const char* ini = group == FONT_GROUP_LIST ? views.path->listIni : views.path->calendarIni;
  LoadFontSettings(views, SystemProfileStore(), ini, group);
}

void SetUpFonts(HWND window, int group, bool load, const SharedViews& views, const CellSize& cell) {
  if (views.mirt != nullptr) ChooseDefaultFontFace(views.mirt->localeFlag);
  if (load) LoadFontSettings(group, views);
  CreateFonts(window, group, views.font, cell);
}

void CreateFonts(HWND window, int group, FontSection* section, const CellSize& cell) {
  if (!ValidGroup(group) || section == nullptr) return;
  DeleteFonts(group);  // a font made before and never deleted must not leak
  FillDefaultSizes(window, *section, group);
  FontSlotFilling filling(FontGroupOf(*section, group), FontCount(group), DefaultFontFace());
  Enumeration e{group, &filling, section, cell.width, cell.height};
  do {
    filling.BeginPass();
    HDC dc = GetDC(window);
    EnumFontFamiliesW(dc, nullptr, MatchFontFamily, reinterpret_cast<LPARAM>(&e));
    ReleaseDC(window, dc);
  } while (filling.PrepareNextPass());
}

void DeleteFonts(int group) {
  if (!ValidGroup(group)) return;
  for (HFONT& font : fonts[group]) {
    if (font != nullptr) DeleteObject(font);
    font = nullptr;
  }
}

HFONT ItemFont(int group, int index) {
  if (!ValidGroup(group) || index < 0 || index >= FontCount(group)) return nullptr;
  return fonts[group][index];
}

HFONT SelectItemFont(HDC dc, int group, int index) {
  HFONT font = ItemFont(group, index);
  if (font == nullptr) return static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
  return static_cast<HFONT>(SelectObject(dc, font));
}

}  // namespace mirt
