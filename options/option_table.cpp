// The table of the customiser's settings, page by page.
#include "options/option_table.h"

#include <cstdio>
#include <cstring>

#include "engine/base/profile.h"
#include "engine/base/sjis_text.h"
#include "options/date_codes.h"
#include "view/color_scheme.h"
#include "view/font_settings.h"

namespace mirt {
namespace {

struct Builder {
  IniFileId file;
  std::vector<OptionEntry> entries;

  void Number(const std::string& section, const std::string& key, int min, int max,
              unsigned effects, std::function<std::int32_t&(const SharedViews&)> field,
              OptionKind kind = OptionKind::Number) {
    OptionEntry s;
    s.file = file;
    s.section = section;
    s.key = key;
    s.kind = kind;
    s.min = min;
    s.max = max;
    s.effects = effects;
    s.read = [field](const SharedViews& v) { return std::to_string(field(v)); };
    s.store = [field](const SharedViews& v, const std::string& text) {
      field(v) = ParseDecimal(text.c_str());
    };
    entries.push_back(std::move(s));
  }
  void Switch(const std::string& section, const std::string& key, unsigned effects,
              std::function<std::int32_t&(const SharedViews&)> field) {
    Number(section, key, 0, 1, effects, std::move(field), OptionKind::Switch);
  }
  // A switch kept in one byte of a section.
  void ByteSwitch(const std::string& section, const std::string& key, unsigned effects,
                  std::function<std::int8_t&(const SharedViews&)> field) {
    OptionEntry s;
    s.file = file;
    s.section = section;
    s.key = key;
    s.kind = OptionKind::Switch;
    s.min = 0;
    s.max = 1;
    s.effects = effects;
    s.read = [field](const SharedViews& v) { return std::to_string(field(v)); };
    s.store = [field](const SharedViews& v, const std::string& text) {
      field(v) = ParseDecimal(text.c_str()) != 0 ? 1 : 0;
    };
    entries.push_back(std::move(s));
  }
  // A text slot of `slotSize` bytes holding at most `maxBytes`.
  void Text(const std::string& section, const std::string& key, OptionKind kind, int maxBytes,
            unsigned effects, std::function<char*(const SharedViews&)> slot, int slotSize) {
    OptionEntry s;
    s.file = file;
    s.section = section;
    s.key = key;
    s.kind = kind;
    s.max = maxBytes;
    s.effects = effects;
    s.read = [slot, slotSize](const SharedViews& v) {
      const char* text = slot(v);
      return std::string(text, strnlen(text, static_cast<std::size_t>(slotSize)));
    };
    s.store = [slot, slotSize](const SharedViews& v, const std::string& text) {
      char* out = slot(v);
      std::memset(out, 0, static_cast<std::size_t>(slotSize));
      CopyCut(out, static_cast<std::size_t>(slotSize), text);
    };
    entries.push_back(std::move(s));
  }
  // A key of the ini file that no section holds.
  void IniOnly(const std::string& section, const std::string& key, OptionKind kind, int max,
               unsigned effects) {
    OptionEntry s;
    s.file = file;
    s.section = section;
    s.key = key;
    s.kind = kind;
    s.min = 0;
    s.max = max;
    s.effects = effects;
    s.iniOnly = true;
    s.read = [](const SharedViews&) { return std::string(); };
    s.store = [](const SharedViews&, const std::string&) {};
    entries.push_back(std::move(s));
  }
  // One colour row: side 0 the foreground colours, 1 the background colours.
  void Row(const std::string& section, const std::string& key, int group, int item, int side,
           unsigned effects) {
    OptionEntry s;
    s.file = file;
    s.section = section;
    s.key = key;
    s.kind = OptionKind::ColorRow;
    s.effects = effects;
    s.read = [group, item, side](const SharedViews& v) {
      const ColorGroup& g = ColorGroupOf(*v.color, group);
      std::int32_t values[kColorColumns];
      for (int j = 0; j < kColorColumns; ++j) values[j] = g.colors[item][j][side];
      return ColorRowText(values);
    };
    s.store = [group, item, side](const SharedViews& v, const std::string& text) {
      ColorGroup& g = ColorGroupOf(*v.color, group);
      std::int32_t values[kColorColumns];
      ReadColorRow(text.c_str(), values);
      for (int j = 0; j < kColorColumns; ++j) g.colors[item][j][side] = values[j];
    };
    entries.push_back(std::move(s));
  }
};

void AddColors(Builder& b, int group, unsigned effects) {
  b.Text("colorname", "colorname", OptionKind::Text, 259, 0,
         [group](const SharedViews& v) { return ColorGroupOf(*v.color, group).schemeName; },
         kPathSlot);
  const int items = ColorItemCount(group);
  for (int i = 0; i < items; ++i) {
    const char* key = ColorItemName(group, i);
    if (group == COLOR_GROUP_CALENDAR)
      b.Number("shadow", key, 0, 2, effects,
               [i](const SharedViews& v) -> std::int32_t& { return v.color->calendar.relief[i]; });
    b.Row("colorf", key, group, i, 0, effects);
    b.Row("colorb", key, group, i, 1, effects);
  }
}

void AddFonts(Builder& b, int group, unsigned effects) {
  if (group == FONT_GROUP_CALENDAR)
    b.Switch("font", "sizeflg", effects,
             [](const SharedViews& v) -> std::int32_t& { return v.font->sizeFlag; });
  for (int i = 0; i < FontCount(group); ++i) {
    const std::string section = "font" + std::to_string(i + 1);
    auto g = [group](const SharedViews& v) -> FontGroup& { return FontGroupOf(*v.font, group); };
    b.Text(section, "type", OptionKind::Face, 29, effects,
           [g, i](const SharedViews& v) { return g(v).faceName[i]; }, 32);
    b.Number(section, "x", 0, 100, effects,
             [g, i](const SharedViews& v) -> std::int32_t& { return g(v).width[i]; });
    b.Number(section, "y", 0, 200, effects,
             [g, i](const SharedViews& v) -> std::int32_t& { return g(v).height[i]; });
    b.Switch(section, "bold", effects,
             [g, i](const SharedViews& v) -> std::int32_t& { return g(v).bold[i]; });
    b.Switch(section, "ital", effects,
             [g, i](const SharedViews& v) -> std::int32_t& { return g(v).italic[i]; });
    b.Switch(section, "under", effects,
             [g, i](const SharedViews& v) -> std::int32_t& { return g(v).underline[i]; });
    b.Switch(section, "center", effects,
             [g, i](const SharedViews& v) -> std::int32_t& { return g(v).strikeOut[i]; });
    if (group == FONT_GROUP_CALENDAR && i >= 2) {
      b.Number(section, "xr", 1, 100, effects,
               [i](const SharedViews& v) -> std::int32_t& { return v.font->widthPercent[i]; });
      b.Number(section, "yr", 1, 100, effects,
               [i](const SharedViews& v) -> std::int32_t& { return v.font->heightPercent[i]; });
    }
    if (group == FONT_GROUP_LIST)
      b.Number(section, "yLine", 0, 200, effects,
               [i](const SharedViews& v) -> std::int32_t& { return v.font->listLineHeight[i]; });
  }
}

void AddDateFormats(Builder& b, bool list, unsigned effects) {
  for (int row = 0; row < kFormatRows; ++row) {
    const std::string section = "datetp" + std::to_string(row);
    for (int col = 0; col < kFormatColumns; ++col) {
      b.Number(section, DateCodeKey(col), 0, DateCodeLast(col), effects,
               [list, row, col](const SharedViews& v) -> std::int32_t& {
                 DateFormatGroup& g = list ? v.dateTp->listFormats : v.dateTp->calendarFormats;
                 return g.codes[row][col];
               });
    }
  }
}

std::vector<OptionEntry> CalendarOptions() {
  Builder b{IniFileId::Calendar, {}};
  auto style = [](std::int32_t StyleSection::*f) {
    return [f](const SharedViews& v) -> std::int32_t& { return v.style->*f; };
  };
  // The frame switches make the window style, which a window takes when it is created.
  b.Switch("style", "siz", EFFECT_NEXT_START | EFFECT_STATUS_BAR, style(&StyleSection::siz));
  b.Switch("style", "min", EFFECT_NEXT_START, style(&StyleSection::min));
  b.Switch("style", "max", EFFECT_NEXT_START, style(&StyleSection::max));
  b.Switch("style", "top", EFFECT_CALENDAR_TOPMOST, style(&StyleSection::top));
  b.Switch("style", "mbt", EFFECT_CALENDAR_TEXTS, style(&StyleSection::mbt));
  b.Switch("style", "ybt", EFFECT_CALENDAR_TEXTS, style(&StyleSection::ybt));
  b.Switch("style", "rok", EFFECT_CALENDAR_TEXTS, style(&StyleSection::rok));
  b.Switch("style", "sps", EFFECT_CALENDAR_TEXTS, style(&StyleSection::sps));
  b.Switch("style", "fwk", EFFECT_CALENDAR_TEXTS, style(&StyleSection::fwk));
  const unsigned band = EFFECT_CALENDAR_LAYOUT | EFFECT_CALENDAR_TEXTS;
  b.Number("style", "hdt", kBandMin, kBandMax, band, style(&StyleSection::hdt));
  b.Number("style", "hwk", kBandMin, kBandMax, band, style(&StyleSection::hwk));
  b.Number("style", "hbt", kBandMin, kBandMax, band, style(&StyleSection::hbt));

  auto env = [](std::int32_t EnvSection::*f) {
    return [f](const SharedViews& v) -> std::int32_t& { return v.env->*f; };
  };
  b.Switch("env", "cyear", EFFECT_CALENDAR_TEXTS, env(&EnvSection::cyear));
  b.Switch("env", "cmon", EFFECT_CALENDAR_TEXTS, env(&EnvSection::cmon));
  b.Switch("env", "cweek", EFFECT_CALENDAR_TEXTS, env(&EnvSection::cweek));
  b.Switch("env", "cbir", EFFECT_CALENDAR_TEXTS, env(&EnvSection::cbir));
  b.Number("env", "cdt", 0, 2, EFFECT_DATE_WATCH, env(&EnvSection::cdt));
  b.Switch("env", "midi", 0, env(&EnvSection::midi));
  b.Switch("env", "miw", 0, env(&EnvSection::miw));
  b.Switch("env", "sav", 0, env(&EnvSection::sav));
  b.Switch("env", "con", 0, env(&EnvSection::con));
  b.ByteSwitch("env", "tip", EFFECT_CALENDAR_TEXTS,
               [](const SharedViews& v) -> std::int8_t& { return v.env->tip; });
  b.Text("env", "bwavepath", OptionKind::FilePath, kPathSlot - 1, 0,
         [](const SharedViews& v) { return v.env->birthdayTune; }, kPathSlot);
  // The file to subscribe to: each calendar reads these two at start and at a reload.
  b.IniOnly("env", "ics", OptionKind::Switch, 1, EFFECT_CALENDAR_TEXTS);
  b.IniOnly("env", "icsfile", OptionKind::NewFile, kPathSlot - 1, EFFECT_CALENDAR_TEXTS);

  auto path = [](char (PathSection::*f)[kPathSlot]) {
    return [f](const SharedViews& v) { return (v.path->*f); };
  };
  const unsigned folder = EFFECT_CALENDAR_TEXTS | EFFECT_LIST_REFRESH;
  b.Text("dir", "schpath", OptionKind::Folder, kPathSlot - 1, folder,
         path(&PathSection::scheduleDir), kPathSlot);
  b.Text("dir", "birpath", OptionKind::Folder, kPathSlot - 1, folder,
         path(&PathSection::birthdayDir), kPathSlot);
  b.Text("dir", "nikpath", OptionKind::Folder, kPathSlot - 1, 0, path(&PathSection::diaryDir),
         kPathSlot);
  b.Text("dir", "name", OptionKind::Text, kCaptionMax, EFFECT_CALENDAR_MENUS,
         path(&PathSection::editorCaption), kPathSlot);
  b.Text("dir", "path", OptionKind::FilePath, kPathSlot - 1, 0,
         path(&PathSection::editorProgram), kPathSlot);
  b.Number("dir", "opt", 0, 3, 0,
           [](const SharedViews& v) -> std::int32_t& { return v.path->editorFileChoice; });

  for (int i = 0; i < 9; ++i)
    b.Switch("menu", "sch" + std::to_string(i), EFFECT_CALENDAR_MENUS,
             [i](const SharedViews& v) -> std::int32_t& { return v.menu->sch[i]; });

  AddDateFormats(b, false, EFFECT_CALENDAR_TEXTS);
  AddColors(b, COLOR_GROUP_CALENDAR, EFFECT_CALENDAR_REPAINT);
  AddFonts(b, FONT_GROUP_CALENDAR, EFFECT_CALENDAR_FONTS);
  return b.entries;
}

std::vector<OptionEntry> ListOptions() {
  Builder b{IniFileId::List, {}};
  b.Switch("style", "top", EFFECT_LIST_TOPMOST,
           [](const SharedViews& v) -> std::int32_t& { return v.style->listTopmost; });
  b.Number("ovl", "range", 0, 2, EFFECT_LIST_REFRESH,
           [](const SharedViews& v) -> std::int32_t& { return v.ovl->range; });
  b.Number("ovl", "pred", 0, kListDaysMax, EFFECT_LIST_REFRESH,
           [](const SharedViews& v) -> std::int32_t& { return v.ovl->pred; });
  b.Number("ovl", "aftd", 0, kListDaysMax, EFFECT_LIST_REFRESH,
           [](const SharedViews& v) -> std::int32_t& { return v.ovl->aftd; });
  AddDateFormats(b, true, EFFECT_LIST_REFRESH);
  AddColors(b, COLOR_GROUP_LIST, EFFECT_LIST_REFRESH);
  AddFonts(b, FONT_GROUP_LIST, EFFECT_LIST_REFRESH);
  return b.entries;
}

}  // namespace

std::vector<OptionEntry> OptionTable(int page) {
  return page == 1 ? ListOptions() : CalendarOptions();
}

void UpdateDerivedStyle(StyleSection& style) {
  style.headerHeight = style.hdt + style.hwk;
  style.windowStyle = 0x02C80000;
  if (style.siz) style.windowStyle += 0x00040000;
  if (style.min) style.windowStyle += 0x00020000;
  if (style.max) style.windowStyle += 0x00010000;
}

std::string ColorRowText(const std::int32_t values[5]) {
  char text[80];
  std::snprintf(text, sizeof text, "%08d %08d %08d %08d %08d", values[0], values[1], values[2],
                values[3], values[4]);
  return text;
}

}  // namespace mirt
