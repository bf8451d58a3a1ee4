// The rows of every setting, in the order the family reads them, and the one reader and
// writer of a row's field.
#include "family/setting_table.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"

namespace mirt {
namespace {

// The buffer sizes count the closing NUL, so 8 leaves room for seven characters.
constexpr int kNumberBuffer = 8;     // style, env, dir, date formats
constexpr int kSwitchBuffer = 2;     // menu items and reliefs: one character
// Three digits and the NUL, enough for the largest limit among the font rows, 200.
constexpr int kFontNumberBuffer = 4;
constexpr int kFaceBuffer = 30;
constexpr int kCaptionBuffer = 80;
// Five numbers of eight digits and four spaces are 44 characters; with the NUL that is 45, inside
// the 48.
constexpr int kRowBuffer = 48;
// Larger than a slot, so that a path setting that does not fit can be told from one that does.
constexpr int kPathProbe = 1024;

// Ranges the painting and sizing code accept.
constexpr int kBandMin = 8, kBandMax = 120;
constexpr int kListDaysMax = 366;
constexpr int kReminderLeadMax = 1440;
constexpr int kSyncIntervalMax = 1440;

// The position in this list is the item number that also indexes the default colours, the reliefs
// and ColorGroup's arrays, so the order must stay in step with them. The spellings, uneven as they
// are, are the keys looked up in the file.
const char* const kCalendarItemKeys[] = {
    "Date",
    "Day of the week(Not Select)",
    "Day of the Week(Select)",
    "Background",
    "Not select day(no schedule)",
    "Not select day(have a schedule)",
    "Select day(no schedule)",
    "Select day(have a schedule)",
    "Rokuyou"};
const char* const kListItemKeys[] = {"Background", "Date(not select day)", "Date(select day)",
                                     "Data(not select day)", "Data(select day)"};

// One item's default colours in the fixed-width form that ColorRowText writes and ParseColorRow
// reads.
struct DefaultRows {
  const char* fore;
  const char* back;
};
const DefaultRows kCalendarColors[] = {
    {"00000128 00000255 16711680 16711935 00000255", "16777215 16777215 16777215 16777215 16777215"},
    {"16777215 16777215 16777215 16711935 00000255", "10485760 00000255 16711680 15269887 15269887"},
    {"00000000 00000255 16711680 16711935 00000255", "16776960 16776960 16776960 15269887 15269887"},
    {"12632256 08421631 08421631 08421631 08421631", "08421440 08421631 08421631 08421631 08421631"},
    {"00000000 00000255 16711680 16711935 00000255", "16777215 16777215 16777215 16777215 16777215"},
    {"00000000 00000255 16711680 16711935 00000255", "08454143 08454143 08454143 08454143 08454143"},
    {"00000000 00000255 16711680 16711935 00000255", "00065280 00065280 00065280 00065280 00065280"},
    {"00000000 00000255 16711680 16711935 00000255", "00033023 00033023 00033023 00033023 00033023"},
    {"00000128 00000000 00000000 00000000 00000000", "00000000 00000000 00000000 00000000 00000000"}};
const DefaultRows kListColors[] = {
    {"12632256 08421631 08421631 08421631 08421631", "08421440 08421631 08421631 08421631 08421631"},
    {"00000000 00000255 16711680 16711935 00000255", "08454143 08454143 08454143 08454143 08454143"},
    {"00000000 00000255 16711680 16711935 00000255", "00033023 00033023 00033023 00033023 00033023"},
    {"00000000 00000255 16711680 16711935 00000255", "16777215 16777215 16777215 16777215 16777215"},
    {"00000000 00000255 16711680 16711935 00000255", "16776960 16776960 16776960 16776960 16776960"}};
// One digit for each of the nine calendar items; the list's items have no relief row.
constexpr char kDefaultReliefs[] = "221122110";  // item i's relief

// Indexed by DateFormatColumn, so the names must keep the order of that enum.
const char* const kDateKeys[kFormatColumns] = {"date", "year1", "year2", "mon",
                                               "day",  "week",  "cal"};
// The largest code of each column; a larger one acts as the engine's stand-in.
constexpr int kDateCodeLast[kFormatColumns] = {3, 4, 1, 3, 2, 5, 15};
// One string for each row and one digit for each column, the extra char being the NUL. Row 2,
// "1340000", makes the defaults of "datetp2" date 1, year1 3, year2 4 and zero for the rest.
const char kCalendarDateDefaults[kFormatRows][kFormatColumns + 1] = {
    "0200000", "0000000", "1340000", "1443151", "3340001"};
const char kListDateDefaults[kFormatRows][kFormatColumns + 1] = {
    "1340000", "1340000", "0000000", "0000000", "0000000"};

// Collects the rows. The group, file and shared section are sticky: Add copies whatever they hold
// at that moment, so each must be set before the rows it applies to and stays in force until it is
// changed.
struct Builder {
  std::vector<SettingRow> rows;
  SettingGroup group = SettingGroup::Style;
  SettingFile file = SettingFile::Calendar;
  SectionIndex shared = SECTION_STYLE;

  // The returned reference points into the growing vector and is dead after the next Add, so
  // callers change the row within the same statement.
  SettingRow& Add(SettingId id, std::string section, std::string key, int buffer,
                  std::string fallback, FieldType type, std::size_t offset,
                  std::size_t width = 4) {
    SettingRow r;
    r.id = id;
    r.group = group;
    r.file = file;
    r.section = std::move(section);
    r.key = std::move(key);
    r.buffer = buffer;
    r.fallback = std::move(fallback);
    r.type = type;
    r.shared = shared;
    r.offset = offset;
    r.width = width;
    rows.push_back(std::move(r));
    return rows.back();
  }
  // A number in an int32 field, its meaning defined for every value.
  SettingRow& Number(SettingId id, std::string section, std::string key, int buffer,
                     std::string fallback, std::size_t offset, int min = 0, int max = 1) {
    // The limits only describe the row here; InRange enforces them just for rows whose rule is
    // RangeRule::Default, which Ranged sets.
    SettingRow& r = Add(id, std::move(section), std::move(key), buffer, std::move(fallback),
                        FieldType::Int32, offset);
    r.min = min;
    r.max = max;
    return r;
  }
  // A number outside [min, max] reads as the default.
  SettingRow& Ranged(SettingId id, std::string section, std::string key, int buffer,
                     std::string fallback, std::size_t offset, int min, int max) {
    SettingRow& r = Number(id, std::move(section), std::move(key), buffer, std::move(fallback),
                           offset, min, max);
    r.rangeRule = RangeRule::Default;
    return r;
  }
  SettingRow& Text(SettingId id, std::string section, std::string key, int buffer,
                   std::string fallback, FieldType type, std::size_t offset, std::size_t width,
                   int maxBytes) {
    SettingRow& r = Add(id, std::move(section), std::move(key), buffer, std::move(fallback),
                        type, offset, width);
    // For a text row max is a length in bytes without the NUL, not a largest value.
    r.max = maxBytes;
    return r;
  }
};

// A number of the Style or Env section, by its member's offset.
struct Member {
  // Entries that give no max or kind are on/off switches with a literal default.
  SettingName name;
  const char* key;
  const char* fallback;
  std::size_t offset;
  int max = 1;
  Fallback kind = Fallback::Text;
};

// Leaves the builder's file alone, so the rows go to the calendar's file that a new Builder starts
// with.
void AddStyle(Builder& b) {
  b.group = SettingGroup::Style;
  b.shared = SECTION_STYLE;
  const Member switches[] = {{SettingName::StyleSiz, "siz", "1", offsetof(StyleSection, siz)},
                             {SettingName::StyleMin, "min", "1", offsetof(StyleSection, min)},
                             {SettingName::StyleMax, "max", "1", offsetof(StyleSection, max)},
                             {SettingName::StyleTop, "top", "0", offsetof(StyleSection, top)},
                             {SettingName::StyleMbt, "mbt", "1", offsetof(StyleSection, mbt)},
                             {SettingName::StyleYbt, "ybt", "1", offsetof(StyleSection, ybt)},
                             {SettingName::StyleRok, "rok", "1", offsetof(StyleSection, rok)},
                             {SettingName::StyleSps, "sps", "0", offsetof(StyleSection, sps)},
                             {SettingName::StyleFwk, "fwk", "0", offsetof(StyleSection, fwk)}};
  for (const Member& m : switches)
    b.Number({m.name}, "style", m.key, kNumberBuffer, m.fallback, m.offset);
  // The fallback texts are empty because the defaults are known only when a row is read: the kind
  // makes DefaultText take them from SettingDefaults. A band of 200 is over the limit of 120 and
  // reads as that default.
  const Member bands[] = {
      {SettingName::StyleHdt, "hdt", "", offsetof(StyleSection, hdt), kBandMax, Fallback::CaptionBand},
      {SettingName::StyleHwk, "hwk", "", offsetof(StyleSection, hwk), kBandMax, Fallback::CaptionBand},
      {SettingName::StyleHbt, "hbt", "", offsetof(StyleSection, hbt), kBandMax, Fallback::FooterBand}};
  for (const Member& m : bands)
    b.Ranged({m.name}, "style", m.key, kNumberBuffer, m.fallback, m.offset, kBandMin, m.max)
        .fallbackKind = m.kind;
}

void AddEnv(Builder& b) {
  b.group = SettingGroup::Env;
  b.shared = SECTION_ENV;
  const Member switches[] = {{SettingName::EnvCyear, "cyear", "1", offsetof(EnvSection, cyear)},
                             {SettingName::EnvCmon, "cmon", "1", offsetof(EnvSection, cmon)},
                             {SettingName::EnvCweek, "cweek", "1", offsetof(EnvSection, cweek)},
                             {SettingName::EnvCbir, "cbir", "1", offsetof(EnvSection, cbir)},
                             // The date watch: 0 off, 1 follow, any other value asks.
                             {SettingName::EnvCdt, "cdt", "1", offsetof(EnvSection, cdt), 2},
                             {SettingName::EnvMidi, "midi", "1", offsetof(EnvSection, midi)},
                             {SettingName::EnvMiw, "miw", "1", offsetof(EnvSection, miw)},
                             {SettingName::EnvSav, "sav", "1", offsetof(EnvSection, sav)},
                             {SettingName::EnvCon, "con", "1", offsetof(EnvSection, con)}};
  for (const Member& m : switches)
    b.Number({m.name}, "env", m.key, kNumberBuffer, m.fallback, m.offset, 0, m.max);
  // The one row with a single-byte field, so it goes through Add with width 1; a four-byte store
  // at offset 54 would run over the unused byte and into cyear.
  b.Add({SettingName::EnvTip}, "env", "tip", kNumberBuffer, "1", FieldType::Int8,
        offsetof(EnvSection, tip), 1)
      .max = 1;
}

void AddFolders(Builder& b) {
  b.group = SettingGroup::Folders;
  b.shared = SECTION_PATH;
  const int slot = kPathSlot;
  // The longest path that still leaves a byte for the NUL: 259.
  const int most = kPathSlot - 1;
  // CurrentValue makes the slot's present content the default, so the default folders must be in
  // the section before these rows are read.
  b.Text({SettingName::ScheduleDir}, "dir", "schpath", kPathProbe, "", FieldType::Path,
         offsetof(PathSection, scheduleDir), slot, most).fallbackKind = Fallback::CurrentValue;
  b.Text({SettingName::BirthdayDir}, "dir", "birpath", kPathProbe, "", FieldType::Path,
         offsetof(PathSection, birthdayDir), slot, most).fallbackKind = Fallback::CurrentValue;
  b.Text({SettingName::DiaryDir}, "dir", "nikpath", kPathProbe, "", FieldType::Path,
         offsetof(PathSection, diaryDir), slot, most).fallbackKind = Fallback::CurrentValue;
  // The tune's path lies in the Env section though its row belongs to the Folders group.
  b.shared = SECTION_ENV;
  b.Text({SettingName::BirthdayTune}, "env", "bwavepath", kPathProbe, "", FieldType::Path,
         offsetof(EnvSection, birthdayTune), slot, most).fallbackKind = Fallback::CurrentValue;
  // Must be switched back before the next row, or the offset of editorCaption would be applied to
  // the Env section.
  b.shared = SECTION_PATH;
  // The slot has 260 bytes, but the caption is limited by its own read buffer to 79.
  b.Text({SettingName::EditorCaption}, "dir", "name", kCaptionBuffer, Sjis(u8"ﾒﾓ帳(&E)").c_str(),
         FieldType::Text, offsetof(PathSection, editorCaption), slot, kCaptionBuffer - 1);
  b.Text({SettingName::EditorProgram}, "dir", "path", kPathProbe, "c:\\windows\\notepad.exe",
         FieldType::Path, offsetof(PathSection, editorProgram), slot, most);
  b.Ranged({SettingName::EditorFileChoice}, "dir", "opt", kNumberBuffer, "0",
           offsetof(PathSection, editorFileChoice), 0, 3);
}

// Sets the builder's file and leaves it set, so the caller has to restore it for the rows that
// follow.
void AddDateFormats(Builder& b, SettingFile file, const char (&defaults)[kFormatRows][kFormatColumns + 1]) {
  b.group = SettingGroup::DateFormats;
  b.file = file;
  b.shared = SECTION_DATETP;
  // The calendar's codes start at byte 0 of the section, the list's at 184. The list's row 1,
  // column 2 has index 1 * 7 + 2 = 9 and so lies at 184 + 4 * 9 = 220.
  const std::size_t group = file == SettingFile::List ? offsetof(DateTpSection, listFormats) : 0;
  for (int row = 0; row < kFormatRows; ++row)
    for (int col = 0; col < kFormatColumns; ++col)
      b.Number({SettingName::DateCode, row * kFormatColumns + col}, "datetp" + std::to_string(row),
               kDateKeys[col], kNumberBuffer, std::string(1, defaults[row][col]),
               group + offsetof(DateFormatGroup, codes) + 4u * (row * kFormatColumns + col), 0,
               kDateCodeLast[col]);
}

// Relies on the caller for the file. The two-byte buffer leaves one character for the value, and
// item 4, "sch4", lies at offset 16.
void AddMenu(Builder& b) {
  b.group = SettingGroup::Menu;
  b.shared = SECTION_MENU;
  for (int i = 0; i < 9; ++i)
    b.Number({SettingName::MenuItem, i}, "menu", "sch" + std::to_string(i), kSwitchBuffer, "1",
             offsetof(MenuSection, sch) + 4u * i);
}

// Rows without a field in a shared section: SettingField gives null for FieldType::None, so
// storing them does nothing, and the numbers are read with ReadSettingNumber instead.
void AddIniOnly(Builder& b) {
  b.group = SettingGroup::IniOnly;
  b.Add({SettingName::Subscribe}, "env", "ics", kNumberBuffer, "0", FieldType::None, 0).max = 1;
  b.Text({SettingName::SubscribeFile}, "env", "icsfile", kPathSlot, "", FieldType::None, 0, 0,
         kPathSlot - 1);
  // Ranged makes an Int32 row, so the type has to be taken back. Left as it was, the row would be
  // stored at offset 0 of the section still set from AddMenu, over the first menu item.
  b.Ranged({SettingName::ReminderLead}, "env", "rmd", kNumberBuffer, "10", 0, 0, kReminderLeadMax)
      .type = FieldType::None;
  for (const auto& [name, key] : {std::pair{SettingName::SyncUrl, "url"}, {SettingName::SyncUser, "user"},
                                  {SettingName::SyncCalendar, "calendar"}})
    b.Text({name}, "sync", key, kPathSlot, "", FieldType::None, 0, 0, kPathSlot - 1);
  b.Ranged({SettingName::SyncInterval}, "sync", "min", kNumberBuffer, "15", 0, 0, kSyncIntervalMax)
      .type = FieldType::None;
  b.Add({SettingName::SyncBirthdays}, "sync", "bir", kNumberBuffer, "0", FieldType::None, 0).max = 1;
}

// Both files use the same ids and section names, "font1" onward, so a font row is told apart by
// its file as well as its id.
void AddFonts(Builder& b, SettingFile file) {
  const bool calendar = file == SettingFile::Calendar;
  b.group = calendar ? SettingGroup::CalendarFonts : SettingGroup::ListFonts;
  b.file = file;
  b.shared = SECTION_FONT;
  // Start of the group inside FontSection: 0 for the calendar, 280 for the list. The offsets taken
  // from FontGroup need it added; those taken from FontSection itself do not.
  const std::size_t g = calendar ? 0 : offsetof(FontSection, list);
  if (calendar)
    b.Number({SettingName::FontSizeFlag}, "font", "sizeflg", kFontNumberBuffer, "1",
             offsetof(FontSection, sizeFlag));
  // FontGroup has room for five fonts in either group, but the list gets rows for two.
  for (int i = 0; i < (calendar ? 5 : 2); ++i) {
    const std::string section = "font" + std::to_string(i + 1);
    const std::size_t at = 4u * i;
    if (!calendar)
      b.Ranged({SettingName::FontLineHeight, i}, section, "yLine", kFontNumberBuffer, "0",
               offsetof(FontSection, listLineHeight) + at, 0, 200);
    // The calendar's fonts from "font3" on also have sizes relative to the cell, 70 percent by
    // default and 30 for "font5".
    if (calendar && i >= 2) {
      const char* percent = i == 4 ? "30" : "70";
      b.Ranged({SettingName::FontWidthPercent, i}, section, "xr", kFontNumberBuffer, percent,
               offsetof(FontSection, widthPercent) + at, 1, 100);
      b.Ranged({SettingName::FontHeightPercent, i}, section, "yr", kFontNumberBuffer, percent,
               offsetof(FontSection, heightPercent) + at, 1, 100);
    }
    // Faces are 32 bytes apart: the list's second font lies at 280 + 120 + 32 = 432. The read
    // buffer of 30 keeps a name to 29 bytes, so its slot still holds a NUL.
    b.Text({SettingName::FontFace, i}, section, "type", kFaceBuffer, "", FieldType::Text,
           g + offsetof(FontGroup, faceName) + 32u * i, 32, kFaceBuffer - 1)
        .fallbackKind = Fallback::DefaultFace;
    b.Ranged({SettingName::FontWidth, i}, section, "x", kFontNumberBuffer, "0",
             g + offsetof(FontGroup, width) + at, 0, 100);
    b.Ranged({SettingName::FontHeight, i}, section, "y", kFontNumberBuffer, "0",
             g + offsetof(FontGroup, height) + at, 0, 200);
    b.Number({SettingName::FontBold, i}, section, "bold", kFontNumberBuffer, "0",
             g + offsetof(FontGroup, bold) + at);
    b.Number({SettingName::FontItalic, i}, section, "ital", kFontNumberBuffer, "0",
             g + offsetof(FontGroup, italic) + at);
    b.Number({SettingName::FontUnderline, i}, section, "under", kFontNumberBuffer, "0",
             g + offsetof(FontGroup, underline) + at);
    // The key is spelled "center", but its value goes to strikeOut; renaming the key would lose
    // the value in existing files.
    b.Number({SettingName::FontStrikeOut, i}, section, "center", kFontNumberBuffer, "0",
             g + offsetof(FontGroup, strikeOut) + at);
  }
}

void AddColors(Builder& b, SettingFile file) {
  const bool calendar = file == SettingFile::Calendar;
  b.group = calendar ? SettingGroup::CalendarColors : SettingGroup::ListColors;
  b.file = file;
  b.shared = SECTION_COLOR;
  // Start of the group inside ColorSection: 0 for the calendar, 944 for the list.
  const std::size_t g = calendar ? 0 : offsetof(ColorSection, list);
  b.Text({SettingName::SchemeName}, "colorname", "colorname", kPathSlot,
         Sjis(u8"標準").c_str(), FieldType::Text, g + offsetof(ColorGroup, schemeName), kPathSlot,
         kPathSlot - 1);
  const int group = calendar ? 0 : 1;
  const DefaultRows* colors = calendar ? kCalendarColors : kListColors;
  for (int i = 0; i < ColorItems(group); ++i) {
    const char* key = ColorItemKey(group, i);
    // The relief offset leaves out g because only the calendar gets here, where g is 0.
    if (calendar)
      b.Number({SettingName::Relief, i}, "shadow", key, kSwitchBuffer,
               std::string(1, kDefaultReliefs[i]), offsetof(ColorGroup, relief) + 4u * i, 0, 2);
    // An item takes 40 bytes, five pairs of foreground and background at 4 bytes each. The list's
    // item 2 starts at 944 + 36 + 80 = 1060.
    const std::size_t row = g + offsetof(ColorGroup, colors) + 40u * i;
    b.Text({SettingName::ForeColors, i}, "colorf", key, kRowBuffer, colors[i].fore,
           FieldType::ColorRow, row, 40, kRowBuffer - 1);
    // The background is the second number of each pair, hence 4 bytes further on; both rows then
    // step over each other's numbers by kColorStride.
    b.Text({SettingName::BackColors, i}, "colorb", key, kRowBuffer, colors[i].back,
           FieldType::ColorRow, row + 4, 40, kRowBuffer - 1);
  }
}

void AddListRange(Builder& b) {
  b.group = SettingGroup::ListRange;
  b.file = SettingFile::List;
  b.shared = SECTION_OVL;
  // The Part's own rules: "range" by its first character, the days signed.
  b.Number({SettingName::ListRange}, "ovl", "range", kNumberBuffer, "0", offsetof(OvlSection, range), 0, 2);
  b.Number({SettingName::ListDaysBefore}, "ovl", "pred", kNumberBuffer, "0", offsetof(OvlSection, pred), 0,
           kListDaysMax);
  b.Number({SettingName::ListDaysAfter}, "ovl", "aftd", kNumberBuffer, "0", offsetof(OvlSection, aftd), 0,
           kListDaysMax);
}

// The order of the calls fixes the order of the rows, and the builder's sticky fields carry over
// from one call to the next, so moving a call can change the file or section of its rows.
std::vector<SettingRow> MakeRows() {
  Builder b;
  AddStyle(b);
  b.group = SettingGroup::ListStyle;
  b.file = SettingFile::List;
  // Uses the Style section that AddStyle left set; only the group and the file differ.
  b.Number({SettingName::ListTop}, "style", "top", kNumberBuffer, "0",
           offsetof(StyleSection, listTopmost));
  // AddEnv and AddFolders do not set the file themselves, so without this their rows would belong
  // to the list's file.
  b.file = SettingFile::Calendar;
  AddEnv(b);
  AddFolders(b);
  AddDateFormats(b, SettingFile::Calendar, kCalendarDateDefaults);
  AddDateFormats(b, SettingFile::List, kListDateDefaults);
  // Needed again because the list's date formats left the file at List, and AddMenu and AddIniOnly
  // take it as it is.
  b.file = SettingFile::Calendar;
  AddMenu(b);
  AddIniOnly(b);
  AddFonts(b, SettingFile::Calendar);
  AddFonts(b, SettingFile::List);
  AddColors(b, SettingFile::Calendar);
  AddColors(b, SettingFile::List);
  AddListRange(b);
  return b.rows;
}

// Gives the start of a section as bytes so that a row's offset can be added; null when that view
// is not set.
char* SectionBytes(const SharedViews& v, SectionIndex s) {
  switch (s) {
    case SECTION_DAY: return reinterpret_cast<char*>(v.day);
    case SECTION_DAT: return reinterpret_cast<char*>(v.dat);
    case SECTION_PATH: return reinterpret_cast<char*>(v.path);
    case SECTION_COLOR: return reinterpret_cast<char*>(v.color);
    case SECTION_FONT: return reinterpret_cast<char*>(v.font);
    case SECTION_DATETP: return reinterpret_cast<char*>(v.dateTp);
    case SECTION_STYLE: return reinterpret_cast<char*>(v.style);
    case SECTION_ENV: return reinterpret_cast<char*>(v.env);
    case SECTION_MIRT: return reinterpret_cast<char*>(v.mirt);
    case SECTION_OVL: return reinterpret_cast<char*>(v.ovl);
    case SECTION_MENU: return reinterpret_cast<char*>(v.menu);
  }
  return nullptr;
}

// Copying the bytes avoids reading an int through a char pointer, which the aliasing and alignment
// rules of the language restrict.
std::int32_t LoadInt(const char* p) {
  std::int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void SaveInt(char* p, std::int32_t v) { std::memcpy(p, &v, sizeof v); }

// Colour j of a row is the pair j of its item, eight bytes further on.
constexpr std::size_t kColorStride = 8;

}  // namespace

// Built on the first call and unchanged afterwards, so pointers and references to its rows stay
// valid until the program ends.
const std::vector<SettingRow>& SettingRows() {
  static const std::vector<SettingRow> rows = MakeRows();
  return rows;
}

// The id alone is not enough: date codes, fonts, colours and scheme names have the same ids in
// both files. Null when no row matches.
const SettingRow* FindSettingRow(SettingFile file, SettingId id) {
  for (const SettingRow& r : SettingRows())
    if (r.file == file && r.id == id) return &r;
  return nullptr;
}

// An id without a row yields the first one, StyleSiz, so use FindSettingRow where the id may be
// missing from that file.
const SettingRow& SettingRowOf(SettingFile file, SettingId id) {
  const SettingRow* r = FindSettingRow(file, id);
  return r ? *r : SettingRows().front();
}

// Null means there is nothing to read or write, either because the row lives in the file alone or
// because its section is not there; SettingText then returns an empty text and StoreSettingText
// does nothing.
char* SettingField(const SharedViews& views, const SettingRow& row) {
  if (row.type == FieldType::None) return nullptr;
  char* base = SectionBytes(views, row.shared);
  return base ? base + row.offset : nullptr;
}

std::string SettingText(const SharedViews& views, const SettingRow& row) {
  const char* field = SettingField(views, row);
  if (field == nullptr) return {};
  switch (row.type) {
    case FieldType::Int32: return std::to_string(LoadInt(field));
    case FieldType::Int8: return std::to_string(static_cast<int>(static_cast<std::int8_t>(*field)));
    case FieldType::Text:
    // Bounded by the slot's width, so a slot filled to its last byte without a NUL is not read
    // past its end.
    case FieldType::Path: return std::string(field, strnlen(field, row.width));
    case FieldType::ColorRow: {
      std::int32_t values[5];
      for (int j = 0; j < 5; ++j) values[j] = LoadInt(field + kColorStride * j);
      return ColorRowText(values);
    }
    case FieldType::None: break;
  }
  return {};
}

void StoreSettingText(const SharedViews& views, const SettingRow& row, const std::string& text) {
  char* field = SettingField(views, row);
  if (field == nullptr) return;
  switch (row.type) {
    case FieldType::Int32: SaveInt(field, ParseDecimal(text.c_str())); break;
    // Reduced to 0 or 1 because a larger number might not fit the byte: 256 cut to eight bits
    // would turn the switch off.
    case FieldType::Int8: *field = ParseDecimal(text.c_str()) != 0 ? 1 : 0; break;
    case FieldType::Text:
    case FieldType::Path:
      // Clears the whole slot first, so no rest of a longer earlier text stays behind the new one
      // in the shared section.
      std::memset(field, 0, row.width);
      CopyCut(field, row.width, text);
      break;
    case FieldType::ColorRow: {
      std::int32_t values[5];
      ParseColorRow(text.c_str(), values);
      // Writes every second int, leaving the other half of each pair, which belongs to the row of
      // the opposite ground, untouched.
      for (int j = 0; j < 5; ++j) SaveInt(field + kColorStride * j, values[j]);
      break;
    }
    case FieldType::None: break;
  }
}

std::string DefaultText(const SettingRow& row, const SharedViews& views,
                        const SettingDefaults& defaults) {
  switch (row.fallbackKind) {
    case Fallback::Text: return row.fallback;
    case Fallback::CaptionBand: return defaults.captionBand;
    case Fallback::FooterBand: return defaults.footerBand;
    // Returns a copy, so the value outlives the clearing of the field when the text is stored back
    // into it.
    case Fallback::CurrentValue: return SettingText(views, row);
    case Fallback::DefaultFace: return defaults.defaultFace;
  }
  return row.fallback;
}

namespace {

// A number outside the row's range reads as its default.
std::string InRange(const SettingRow& row, const std::string& text, const std::string& fallback) {
  if (row.rangeRule != RangeRule::Default) return text;
  const int value = ParseDecimal(text.c_str());
  // Both limits are allowed: for "opt" with 0..3, "3" is kept and "7" becomes "0". The fallback is
  // not tested itself.
  return value >= row.min && value <= row.max ? text : fallback;
}

}  // namespace

// Returns false only for a path that is too long, so the caller can report its key; a number out
// of range is replaced quietly and still counts as read.
bool ReadSettingRow(const ProfileStore& p, const char* file, const SettingRow& row,
                    const SharedViews& views, const SettingDefaults& defaults) {
  // Taken before anything is stored, since for CurrentValue it is the field's own content.
  const std::string fallback = DefaultText(row, views, defaults);
  // One byte more than the reader is told of, all zero, so the text ends in a NUL even if the
  // buffer is filled completely.
  std::vector<char> text(static_cast<std::size_t>(row.buffer) + 1, '\0');
  const int length = p.ReadString(file, row.section.c_str(), row.key.c_str(), fallback.c_str(),
                                  text.data(), row.buffer);
  // A path of 259 bytes fits its slot and one of 260 is refused. The second test is for a row
  // whose buffer is smaller than the slot: a full buffer there may hold a path that was cut.
  if (row.type == FieldType::Path &&
      (length >= kPathSlot || length >= row.buffer - 1)) {
    // For the folder rows the fallback is the slot's earlier content, so a refused path leaves the
    // folder as it was.
    StoreSettingText(views, row, fallback);
    return false;
  }
  StoreSettingText(views, row, InRange(row, text.data(), fallback));
  return true;
}

// Works without the sections, so it takes the row's literal fallback and not DefaultText; a row
// with another fallbackKind needs ReadSettingRow to get its real default.
int ReadSettingNumber(const ProfileStore& p, const char* file, const SettingRow& row) {
  char text[kNumberBuffer + 1] = {};
  // Keeps a row's smaller buffer, so its text is cut as in ReadSettingRow, but never exceeds the
  // local array.
  const int buffer = row.buffer < kNumberBuffer ? row.buffer : kNumberBuffer;
  p.ReadString(file, row.section.c_str(), row.key.c_str(), row.fallback.c_str(), text, buffer);
  return ParseDecimal(InRange(row, text, row.fallback).c_str());
}

const char* ColorItemKey(int group, int item) {
  // An unknown group has zero items, so this test refuses it too, and the arrays below are indexed
  // only within their length.
  if (item < 0 || item >= ColorItems(group)) return "";
  return group == 1 ? kListItemKeys[item] : kCalendarItemKeys[item];
}

// Must equal the lengths of the key and default colour arrays, since AddColors runs over them up
// to this count.
int ColorItems(int group) {
  if (group == 0) return 9;
  if (group == 1) return 5;
  return 0;
}

std::string ColorRowText(const std::int32_t values[5]) {
  // Five numbers of at most 11 characters, four spaces and the NUL need 60 bytes. In the usual
  // eight digits, 128 and 255 begin the row as "00000128 00000255".
  char text[80];
  std::snprintf(text, sizeof text, "%08d %08d %08d %08d %08d", values[0], values[1], values[2],
                values[3], values[4]);
  return text;
}

// Finds number j by its place, 9 * j, not by looking for spaces, so each number must keep its
// eight digits and one space. Places past the end give 0: in the 17 characters "00000128 00000255"
// the third number would start at 18, so the last three become 0, as do all five for a null text.
void ParseColorRow(const char* text, std::int32_t out[5]) {
  const std::size_t length = text != nullptr ? std::strlen(text) : 0;
  for (int j = 0; j < 5; ++j) {
    const std::size_t at = static_cast<std::size_t>(9 * j);
    out[j] = at < length ? ParseDecimal(text + at) : 0;
  }
}

}  // namespace mirt
