// The customiser's settings, page by page: the family's rows with the control kind each
// takes and what a change of it needs.
#include "options/option_table.h"

namespace mirt {
namespace {

// Builds the customiser's option entries from the family's setting rows, one list per page.
// OptionTable chooses the file, the order of the groups and a classifier for the page; PageOptions
// picks the matching rows, and the classifier gives each its control kind and effect bits, which
// EntryOf joins with the row's own data. The read and store functions of an entry refer back to
// its row, so the rows of SettingRows() must outlive the entries made from them.
struct Use {
  OptionKind kind;
  unsigned effects;
};

// The kind and effects of a row of the calendar's page.
Use CalendarUse(const SettingRow& row) {
  const unsigned band = EFFECT_CALENDAR_LAYOUT | EFFECT_CALENDAR_TEXTS;
  // A schedule or birthday folder feeds the list window as well as the calendars, so a change of
  // it has to reach both.
  const unsigned folder = EFFECT_CALENDAR_TEXTS | EFFECT_LIST_REFRESH;
  switch (row.id.name) {
    // The frame switches make the window style, which a window takes when it is created.
    case SettingName::StyleSiz: return {OptionKind::Switch, EFFECT_NEXT_START | EFFECT_STATUS_BAR};
    case SettingName::StyleMin:
    case SettingName::StyleMax: return {OptionKind::Switch, EFFECT_NEXT_START};
    case SettingName::StyleTop: return {OptionKind::Switch, EFFECT_CALENDAR_TOPMOST};
    case SettingName::StyleHdt:
    case SettingName::StyleHwk:
    case SettingName::StyleHbt: return {OptionKind::Number, band};
    case SettingName::EnvCdt: return {OptionKind::Number, EFFECT_DATE_WATCH};
    case SettingName::EnvMidi:
    case SettingName::EnvMiw:
    case SettingName::EnvSav:
    // No effect bits: a change of these asks nothing of the windows already running.
    case SettingName::EnvCon: return {OptionKind::Switch, 0};
    case SettingName::BirthdayTune: return {OptionKind::FilePath, 0};
    // Each calendar reads these at start and at a reload.
    case SettingName::Subscribe: return {OptionKind::Switch, EFFECT_CALENDAR_TEXTS};
    case SettingName::SubscribeFile: return {OptionKind::NewFile, EFFECT_CALENDAR_TEXTS};
    case SettingName::ReminderLead: return {OptionKind::Number, EFFECT_CALENDAR_TEXTS};
    case SettingName::SyncUrl:
    case SettingName::SyncUser:
    case SettingName::SyncCalendar: return {OptionKind::Text, EFFECT_CALENDAR_TEXTS};
    case SettingName::SyncInterval: return {OptionKind::Number, EFFECT_CALENDAR_TEXTS};
    case SettingName::SyncBirthdays: return {OptionKind::Switch, EFFECT_CALENDAR_TEXTS};
    case SettingName::ScheduleDir:
    case SettingName::BirthdayDir: return {OptionKind::Folder, folder};
    case SettingName::DiaryDir: return {OptionKind::Folder, 0};
    case SettingName::EditorCaption: return {OptionKind::Text, EFFECT_CALENDAR_MENUS};
    case SettingName::EditorProgram: return {OptionKind::FilePath, 0};
    case SettingName::EditorFileChoice: return {OptionKind::Number, 0};
    case SettingName::MenuItem: return {OptionKind::Switch, EFFECT_CALENDAR_MENUS};
    case SettingName::DateCode: return {OptionKind::Number, EFFECT_CALENDAR_TEXTS};
    // A name without a case of its own becomes a switch, and EntryOf then forces its range to
    // 0..1, so a new row that takes a number or text needs a case above.
    default: return {OptionKind::Switch, EFFECT_CALENDAR_TEXTS};
  }
}

// The kind of a font or colour row; the effects are the group's.
OptionKind SchemeKind(const SettingRow& row) {
  switch (row.id.name) {
    case SettingName::FontSizeFlag:
    case SettingName::FontBold:
    case SettingName::FontItalic:
    case SettingName::FontUnderline:
    case SettingName::FontStrikeOut: return OptionKind::Switch;
    case SettingName::FontFace: return OptionKind::Face;
    case SettingName::SchemeName: return OptionKind::Text;
    case SettingName::ForeColors:
    case SettingName::BackColors: return OptionKind::ColorRow;
    // The font and colour rows not named above are numbers and keep the row's own limits in
    // EntryOf.
    default: return OptionKind::Number;
  }
}

// Joins the row's data with what the classifier decided. Two answers are overruled here: the
// limits of a switch and the effects of a scheme's name.
OptionEntry EntryOf(const SettingRow& row, Use use) {
  OptionEntry e;
  e.id = row.id;
  e.group = row.group;
  e.file = row.file == SettingFile::List ? IniFileId::List : IniFileId::Calendar;
  e.section = row.section;
  e.key = row.key;
  e.kind = use.kind;
  // A switch ignores the limits of its row: with a max of 5 in the row, a Switch still gets 0..1
  // while a Number gets 5.
  e.min = use.kind == OptionKind::Switch ? 0 : row.min;
  e.max = use.kind == OptionKind::Switch ? 1 : row.max;
  // The name of a scheme draws nothing, so the repaint or refresh bits its group brought along are
  // dropped.
  e.effects = row.id.name == SettingName::SchemeName ? 0 : use.effects;
  e.iniOnly = row.type == FieldType::None;
  // Captures the row by reference, not by value: the entry may be copied freely, but the row must
  // stay where it is.
  e.read = [&row](const SharedViews& v) { return SettingText(v, row); };
  e.store = [&row](const SharedViews& v, const std::string& text) {
    StoreSettingText(v, row, text);
  };
  return e;
}

// The rows of the page's file, group by group in the order the pages show them.
std::vector<OptionEntry> PageOptions(SettingFile file, const std::vector<SettingGroup>& groups,
                                     Use (*use)(const SettingRow&)) {
  std::vector<OptionEntry> entries;
  // The outer loop sets the order of the groups; within a group the rows keep the order of
  // SettingRows(). A group left out of the list leaves its rows off the page.
  for (SettingGroup group : groups)
    for (const SettingRow& row : SettingRows())
      if (row.group == group && row.file == file) entries.push_back(EntryOf(row, use(row)));
  return entries;
}

// Goes by the group, not the name: a row added to ListStyle becomes a topmost switch at once, and
// the rows of ListRange and DateFormats fall to the default as numbers.
Use ListUse(const SettingRow& row) {
  switch (row.group) {
    case SettingGroup::ListStyle: return {OptionKind::Switch, EFFECT_LIST_TOPMOST};
    case SettingGroup::ListColors:
    case SettingGroup::ListFonts: return {SchemeKind(row), EFFECT_LIST_REFRESH};
    default: return {OptionKind::Number, EFFECT_LIST_REFRESH};
  }
}

// The colour and font groups must be taken out first, as CalendarUse knows none of their names and
// would make them all switches.
Use CalendarPageUse(const SettingRow& row) {
  if (row.group == SettingGroup::CalendarColors) return {SchemeKind(row), EFFECT_CALENDAR_REPAINT};
  if (row.group == SettingGroup::CalendarFonts) return {SchemeKind(row), EFFECT_CALENDAR_FONTS};
  return CalendarUse(row);
}

}  // namespace

// A page other than 1 gets the calendar's settings, negative numbers included. The order of the
// groups in the braces is the order of the entries.
std::vector<OptionEntry> OptionTable(int page) {
  if (page == 1)
    return PageOptions(SettingFile::List,
                       {SettingGroup::ListStyle, SettingGroup::ListRange, SettingGroup::DateFormats,
                        SettingGroup::ListColors, SettingGroup::ListFonts},
                       ListUse);
  return PageOptions(SettingFile::Calendar,
                     {SettingGroup::Style, SettingGroup::Env, SettingGroup::IniOnly,
                      SettingGroup::Folders, SettingGroup::Menu, SettingGroup::DateFormats,
                      SettingGroup::CalendarColors, SettingGroup::CalendarFonts},
                     CalendarPageUse);
}

}  // namespace mirt
