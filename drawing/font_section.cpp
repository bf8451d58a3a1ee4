// Completing a group of the Font section for the window that will draw with it.
#include "drawing/font_section.h"

#include <string>

#include "engine/base/profile.h"
#include "family/win32/wide_text.h"

namespace mirt {
namespace {

bool ValidGroup(int group) { return group == FONT_GROUP_CALENDAR || group == FONT_GROUP_LIST; }

// Width and height of a slot left 0 take the window's default font.
void FillDefaultSizes(HWND window, FontSection& s, int group) {
  // A reference into the section, so the sizes written below stay there for later readers.
  FontGroup& g = FontGroupOf(s, group);
  for (int i = 0; i < FontCount(group); ++i) {
    // One zero is enough to replace both values: width 0 with height 20 loses the 20 too, so the
    // pair comes from one font.
    if (g.width[i] == 0 || g.height[i] == 0) {
      HDC dc = GetDC(window);
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      ReleaseDC(window, dc);
      g.width[i] = metrics.tmAveCharWidth;
      g.height[i] = metrics.tmHeight;
    }
    // Checked for every list slot, also one whose sizes were set: a line height of 10 under a font
    // height of 16 becomes 16, a larger one stays.
    if (group == FONT_GROUP_LIST && s.listLineHeight[i] < g.height[i])
      s.listLineHeight[i] = g.height[i];
  }
}

// Makes no font: marking a slot as created only records that its face is installed. Returning 1
// keeps the enumeration going, since other slots may match later families.
int CALLBACK MatchFamily(const LOGFONTW* family, const TEXTMETRICW*, DWORD, LPARAM data) {
  FontSlotFilling& filling = *reinterpret_cast<FontSlotFilling*>(data);
  const std::string face = SjisFromWide(family->lfFaceName);
  const unsigned mask = filling.MatchFamily(face.c_str());
  for (int i = 0; i < kMaxFontSlots; ++i)
    if ((mask & (1u << i)) != 0) filling.SetCreated(i);
  return 1;
}

// Enumerates the families again for as long as PrepareNextPass asks for another pass. The filling
// lives across the passes, and each pass gets and releases its own device context.
void ReplaceMissingFaces(HWND window, FontSection& section, int group) {
  FontSlotFilling filling(FontGroupOf(section, group), FontCount(group), DefaultFontFace());
  do {
    filling.BeginPass();
    HDC dc = GetDC(window);
    EnumFontFamiliesW(dc, nullptr, MatchFamily, reinterpret_cast<LPARAM>(&filling));
    ReleaseDC(window, dc);
  } while (filling.PrepareNextPass());
}

}  // namespace

void LoadFontSettings(int group, const SharedViews& views) {
  if (!ValidGroup(group) || views.path == nullptr) return;
  const char* ini = group == FONT_GROUP_LIST ? views.path->listIni : views.path->calendarIni;
  LoadFontSettings(views, SystemProfileStore(), ini, group);
}

// The order matters: the default face must be chosen before completion reads DefaultFontFace, and
// loading must come first so that zero sizes and missing faces it brings in are completed too. A
// null mirt or font view skips only its own step.
void SetUpFontSection(HWND window, int group, bool load, const SharedViews& views) {
  if (views.mirt != nullptr) ChooseDefaultFontFace(views.mirt->localeFlag);
  if (load) LoadFontSettings(group, views);
  if (views.font != nullptr) CompleteFontSection(window, *views.font, group);
}

void CompleteFontSection(HWND window, FontSection& section, int group) {
  if (!ValidGroup(group)) return;
  FillDefaultSizes(window, section, group);
  ReplaceMissingFaces(window, section, group);
}

}  // namespace mirt
