// One row per setting of "Mirt.ini" and "Quib.ini": its file, section and key, the buffer
// it is read with, its default, the range it is kept in and where the shared sections
// hold it. Every reader of the family and the customiser walk these rows; a key is spelled
// here and nowhere else.
#ifndef MIRT_FAMILY_SETTING_TABLE_H
#define MIRT_FAMILY_SETTING_TABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "family/sections_layout.h"

namespace mirt {

enum class SettingFile { Calendar, List };

// What a setting is. Settings of one kind repeated over fonts, colour items, date rows or
// menu items share a name and are told apart by their index.
enum class SettingName {
  StyleSiz, StyleMin, StyleMax, StyleTop, StyleMbt, StyleYbt, StyleRok, StyleSps, StyleFwk,
  StyleHdt, StyleHwk, StyleHbt,
  ListTop,
  EnvCyear, EnvCmon, EnvCweek, EnvCbir, EnvCdt, EnvMidi, EnvMiw, EnvSav, EnvCon, EnvTip,
  BirthdayTune,
  Subscribe, SubscribeFile,  // the file to subscribe to
  ReminderLead,              // minutes a timed entry is reminded before it begins
  SyncUrl, SyncUser,         // the CalDAV server (or principal, or collection) and its user
  SyncCalendar,              // the collection chosen among those found; "" for the only one
  SyncInterval,              // minutes between syncs; 0: at start and on command only
  SyncBirthdays,             // send the birthdays as yearly events
  ScheduleDir, BirthdayDir, DiaryDir, EditorCaption, EditorProgram, EditorFileChoice,
  MenuItem,      // index: the popup item 0..8
  DateCode,      // index: row × 7 + column
  FontSizeFlag,
  FontFace, FontWidth, FontHeight, FontBold, FontItalic, FontUnderline, FontStrikeOut,
  FontWidthPercent, FontHeightPercent, FontLineHeight,  // index: the font slot 0..4
  SchemeName,
  Relief, ForeColors, BackColors,  // index: the colour item
  ListRange, ListDaysBefore, ListDaysAfter,
};

struct SettingId {
  SettingName name;
  int index = 0;
  bool operator==(const SettingId&) const = default;
};

// Which reader fills the row, in the order the family reads them.
enum class SettingGroup {
  Style, ListStyle, Env, Folders, DateFormats, Menu, IniOnly,
  CalendarFonts, ListFonts, CalendarColors, ListColors, ListRange,
};

// How the value sits in its section.
enum class FieldType {
  None,      // kept in the settings file only
  Int32,     // a decimal number
  Int8,      // a switch in one byte: any number but 0 is 1
  Text,      // a text slot, cut to the reader's buffer
  Path,      // a 260-byte path slot; a longer value is refused and keeps the default
  ColorRow,  // five colours at characters 0, 9, 18, 27 and 36, one colour pair apart
};

// The default when the row has no text of its own.
enum class Fallback {
  Text,          // the row's `fallback`
  CaptionBand,   // the system's caption height + 4
  FooterBand,    // the system's horizontal scroll bar height
  CurrentValue,  // what the field holds already (the program folder)
  DefaultFace,   // the process's default font face
};

// What a value outside [min, max] is read as.
enum class RangeRule {
  Meaningful,  // every value has its meaning (switches, codes with a stand-in): kept
  Default,     // outside the range: the default
};

struct SettingRow {
  SettingId id{SettingName::StyleSiz};
  SettingGroup group = SettingGroup::Style;
  SettingFile file = SettingFile::Calendar;
  std::string section;
  std::string key;
  int buffer = 0;  // bytes handed to the profile reader
  Fallback fallbackKind = Fallback::Text;
  std::string fallback;
  RangeRule rangeRule = RangeRule::Meaningful;
  int min = 0, max = 0;  // numbers: the range; texts: 0 and the most bytes kept
  FieldType type = FieldType::Int32;
  SectionIndex shared = SECTION_STYLE;  // the section holding the field
  std::size_t offset = 0;  // of the field in its section
  std::size_t width = 0;   // bytes of a text slot
};

const std::vector<SettingRow>& SettingRows();
// The row of that setting, or null.
const SettingRow* FindSettingRow(SettingFile file, SettingId id);
const SettingRow& SettingRowOf(SettingFile file, SettingId id);

// The field's bytes in the views; null for a row kept in the file only.
char* SettingField(const SharedViews& views, const SettingRow& row);

// The value in the sections as the settings file writes it (numbers in decimal, colour
// rows as five 8-digit numbers); "" for a row kept in the file only.
std::string SettingText(const SharedViews& views, const SettingRow& row);
// Stores a value written as the file holds it (no range applied).
void StoreSettingText(const SharedViews& views, const SettingRow& row, const std::string& text);

// The computed defaults, as the reader's process knows them.
struct SettingDefaults {
  std::string captionBand, footerBand, defaultFace;
};
std::string DefaultText(const SettingRow& row, const SharedViews& views,
                        const SettingDefaults& defaults);

// Reads one row from `file` into its field, with its buffer, default and range rule.
// Returns false when a path value does not fit its slot (it keeps the default then).
bool ReadSettingRow(const ProfileStore& profile, const char* file, const SettingRow& row,
                    const SharedViews& views, const SettingDefaults& defaults);
// A number as the row reads it, for a row kept in the file only.
int ReadSettingNumber(const ProfileStore& profile, const char* file, const SettingRow& row);

// The names of the colour items of group 0 (nine) and group 1 (five): the keys of their
// rows and the names the Color section keeps; "" outside the group.
const char* ColorItemKey(int group, int item);
int ColorItems(int group);

// "%08d %08d %08d %08d %08d", as the colour rows are written.
std::string ColorRowText(const std::int32_t values[5]);
// The five values of a colour row, read at character positions 0, 9, 18, 27 and 36 of the
// text; a position past the end of the text reads 0.
void ParseColorRow(const char* text, std::int32_t out[5]);

}  // namespace mirt

#endif
