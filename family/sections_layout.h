// Byte layouts of the eleven named shared sections: a format shared with every calendar
// process and the sibling programs, so each offset and size is pinned at compile time.
#ifndef MIRT_FAMILY_SECTIONS_LAYOUT_H
#define MIRT_FAMILY_SECTIONS_LAYOUT_H

#include <cstddef>
#include <cstdint>

#include "engine/mirtcore.h"

namespace mirt {

constexpr int kSectionCount = 11;
constexpr int kPathSlot = 260;

// Creation order; also the order of the handle slots.
enum SectionIndex {
  SECTION_DAY, SECTION_DAT, SECTION_PATH, SECTION_COLOR, SECTION_FONT, SECTION_DATETP,
  SECTION_STYLE, SECTION_ENV, SECTION_MIRT, SECTION_OVL, SECTION_MENU
};

// 16-byte name slots, the longest ("MirtShareDateTp") filling its slot with one NUL.
inline constexpr char kSectionNames[kSectionCount][16] = {
    "MirtShareDay",  "MirtShareDat",   "MirtSharePath",  "MirtShareColor",
    "MirtShareFont", "MirtShareDateTp", "MirtShareStyle", "MirtShareEnv",
    "MirtShareMirt", "MirtShareOvl",   "MirtShareMenu"};

inline constexpr std::uint32_t kSectionSizes[kSectionCount] = {48,  13312, 4684, 1888, 612, 368,
                                                               108, 352,   12,   12,   36};

inline constexpr char kMutexName[] = "MirtMutex";

struct DaySection {
  DateRecord today;     // words 4 and 5 stay zero
  DateRecord selected;  // the published selected date
};
static_assert(sizeof(DateRecord) == 24);
static_assert(offsetof(DaySection, today) == 0 && offsetof(DaySection, selected) == 24);
static_assert(offsetof(DaySection, selected) + offsetof(DateRecord, daysFromToday) == 40);
static_assert(sizeof(DaySection) == 48);

struct HolidayRecord {
  std::int16_t fromEra;
  std::int16_t toEra;
  std::uint16_t fromYear;
  std::uint16_t toYear;
  char name[24];
};
static_assert(offsetof(HolidayRecord, fromYear) == 4 && offsetof(HolidayRecord, name) == 8);
static_assert(sizeof(HolidayRecord) == 32);

constexpr int kHolidayRecords = 256;

struct DatSection {
  std::int32_t firstRecord[16][32];  // [15][31] holds lastRecordIndex
  std::int32_t recordCount[16][32];
  std::int32_t order[kHolidayRecords];
  HolidayRecord records[kHolidayRecords];
};
static_assert(offsetof(DatSection, recordCount) == 2048);
static_assert(offsetof(DatSection, order) == 4096);
static_assert(offsetof(DatSection, records) == 5120);
static_assert(sizeof(DatSection) == 13312);
constexpr std::size_t kLastRecordIndexOffset = 2044;
inline std::int32_t& LastRecordIndex(DatSection& s) { return s.firstRecord[15][31]; }
static_assert(offsetof(DatSection, firstRecord) + (15 * 32 + 31) * 4 == kLastRecordIndexOffset);

struct PathSection {
  char programDir[kPathSlot];
  char scheduleDir[kPathSlot];
  char birthdayDir[kPathSlot];
  char dayOffStem[kPathSlot];
  char diaryDir[kPathSlot];
  char holidayFile[kPathSlot];
  char programFile[kPathSlot];
  char calendarIni[kPathSlot];
  char scheduleEditorIni[kPathSlot];
  char birthdayEditorIni[kPathSlot];
  char listIni[kPathSlot];
  char customizerExe[kPathSlot];
  char scheduleEditorExe[kPathSlot];
  char birthdayEditorExe[kPathSlot];
  char editorProgram[kPathSlot];  // [dir] "path": opens journal and schedule files
  char editorCaption[kPathSlot];  // [dir] "name": its system-menu item
  char colPattern[kPathSlot];     // programDir\*.col: the calendar's colour schemes
  char sclPattern[kPathSlot];     // programDir\*.scl: the list's colour schemes
  std::int32_t editorFileChoice;  // [dir] "opt": which file the editor command opens, 0..3
};
static_assert(offsetof(PathSection, scheduleDir) == 260);
static_assert(offsetof(PathSection, birthdayDir) == 520);
static_assert(offsetof(PathSection, dayOffStem) == 780);
static_assert(offsetof(PathSection, diaryDir) == 1040);
static_assert(offsetof(PathSection, holidayFile) == 1300);
static_assert(offsetof(PathSection, programFile) == 1560);
static_assert(offsetof(PathSection, calendarIni) == 1820);
static_assert(offsetof(PathSection, scheduleEditorIni) == 2080);
static_assert(offsetof(PathSection, birthdayEditorIni) == 2340);
static_assert(offsetof(PathSection, listIni) == 2600);
static_assert(offsetof(PathSection, customizerExe) == 2860);
static_assert(offsetof(PathSection, scheduleEditorExe) == 3120);
static_assert(offsetof(PathSection, birthdayEditorExe) == 3380);
static_assert(offsetof(PathSection, editorProgram) == 3640);
static_assert(offsetof(PathSection, editorCaption) == 3900);
static_assert(offsetof(PathSection, colPattern) == 4160);
static_assert(offsetof(PathSection, sclPattern) == 4420);
static_assert(offsetof(PathSection, editorFileChoice) == 4680);
static_assert(sizeof(PathSection) == 4684);

struct ColorGroup {
  std::int32_t relief[9];
  std::int32_t colors[9][5][2];  // item, colour column, (foreground, background)
  char itemNames[9][32];
  char schemeName[260];
};
static_assert(offsetof(ColorGroup, colors) == 36);
static_assert(offsetof(ColorGroup, itemNames) == 396);
static_assert(offsetof(ColorGroup, schemeName) == 684);
static_assert(sizeof(ColorGroup) == 944);

struct ColorSection {
  ColorGroup calendar;
  ColorGroup list;
};
static_assert(offsetof(ColorSection, list) == 944 && sizeof(ColorSection) == 1888);

struct FontGroup {
  std::int32_t width[5];
  std::int32_t height[5];
  std::int32_t bold[5];
  std::int32_t italic[5];
  std::int32_t underline[5];
  std::int32_t strikeOut[5];
  char faceName[5][32];
};
static_assert(offsetof(FontGroup, height) == 20 && offsetof(FontGroup, bold) == 40);
static_assert(offsetof(FontGroup, italic) == 60 && offsetof(FontGroup, underline) == 80);
static_assert(offsetof(FontGroup, strikeOut) == 100 && offsetof(FontGroup, faceName) == 120);
static_assert(sizeof(FontGroup) == 280);

struct FontSection {
  FontGroup calendar;
  FontGroup list;
  std::int32_t sizeFlag;           // "sizeflg": the calendar's fonts follow the cell size
  std::int32_t widthPercent[5];     // calendar font widths, percent of the cell width
  std::int32_t heightPercent[5];    // calendar font heights, percent of the cell height
  std::int32_t listLineHeight[2];   // line heights of the list's two fonts
};
static_assert(offsetof(FontSection, list) == 280);
static_assert(offsetof(FontSection, sizeFlag) == 560);
static_assert(offsetof(FontSection, widthPercent) == 564);
static_assert(offsetof(FontSection, heightPercent) == 584);
static_assert(offsetof(FontSection, listLineHeight) == 604);
static_assert(sizeof(FontSection) == 612);

// Date-format columns in key order.
enum DateFormatColumn { FMT_DATE, FMT_YEAR1, FMT_YEAR2, FMT_MON, FMT_DAY, FMT_WEEK, FMT_CAL };
constexpr int kFormatRows = 5;
constexpr int kFormatColumns = 7;

struct DateFormatGroup {
  std::int32_t codes[kFormatRows][kFormatColumns];
  char keyNames[kFormatColumns][6];
  char unused[2];
};
static_assert(offsetof(DateFormatGroup, keyNames) == 140 && sizeof(DateFormatGroup) == 184);

struct DateTpSection {
  DateFormatGroup calendarFormats;
  DateFormatGroup listFormats;
};
static_assert(offsetof(DateTpSection, listFormats) == 184 && sizeof(DateTpSection) == 368);
// The jump dialog reads "year1" of calendar row 0 at byte 4, the list "year1" at byte 188.
static_assert(offsetof(DateTpSection, calendarFormats.codes[0][FMT_YEAR1]) == 4);
static_assert(offsetof(DateTpSection, listFormats.codes[0][FMT_YEAR1]) == 188);

// The fields keep their [style] keys of Mirt.ini as names; switches are nonzero for on.
struct StyleSection {
  char keyNames[12][4];
  std::int32_t siz;  // the calendar window has a sizing frame
  std::int32_t min;  // minimize box
  std::int32_t max;  // maximize box
  std::int32_t top;  // the calendar window stays on top
  std::int32_t mbt;  // footer buttons for the previous and next month
  std::int32_t ybt;  // footer buttons for the previous and next year
  std::int32_t rok;  // rokuyou labels in the day cells
  std::int32_t sps;  // the week starts on Monday (0: on Sunday)
  std::int32_t fwk;  // top-row rule for day 1 of the month
  std::int32_t hdt;  // caption band height, pixels
  std::int32_t hwk;  // weekday band height, pixels
  std::int32_t hbt;  // footer bar height at the preferred window size, pixels
  std::int32_t headerHeight;  // hdt + hwk
  std::int32_t listTopmost;   // the list window stays on top ([style] "top" of Quib.ini)
  std::int32_t windowStyle;   // the calendar's window style, with siz, min and max applied
};
static_assert(offsetof(StyleSection, siz) == 48 && offsetof(StyleSection, top) == 60);
static_assert(offsetof(StyleSection, sps) == 76 && offsetof(StyleSection, fwk) == 80);
static_assert(offsetof(StyleSection, hbt) == 92 && offsetof(StyleSection, headerHeight) == 96);
static_assert(offsetof(StyleSection, listTopmost) == 100);
static_assert(offsetof(StyleSection, windowStyle) == 104 && sizeof(StyleSection) == 108);

// The fields keep their [env] keys of Mirt.ini as names; switches are nonzero for on.
struct EnvSection {
  char keyNames[9][6];
  std::int8_t tip;  // [env] "tip": the day's tooltip; a spare byte, so no offset moves
  char unused;
  std::int32_t cyear;  // mark days with yearly schedules
  std::int32_t cmon;   // mark days with monthly schedules
  std::int32_t cweek;  // mark days with weekly schedules
  std::int32_t cbir;   // mark birthdays
  std::int32_t cdt;    // date watch: 0 off, 1 follow the new date, other values ask once
  std::int32_t midi;   // play the birthday tune
  std::int32_t miw;    // hide the list window and the editors while the calendar is minimized
  std::int32_t sav;    // save the calendar's and the list window's positions on close
  std::int32_t con;    // activating the calendar or the list puts the other right behind it
  char birthdayTune[kPathSlot];  // [env] "bwavepath"
};
static_assert(offsetof(EnvSection, tip) == 54 && offsetof(EnvSection, unused) == 55);
static_assert(offsetof(EnvSection, cyear) == 56 && offsetof(EnvSection, cdt) == 72);
static_assert(offsetof(EnvSection, con) == 88 && offsetof(EnvSection, birthdayTune) == 92);
static_assert(sizeof(EnvSection) == 352);

struct MirtSection {
  std::int32_t localeFlag;     // 0 Japanese texts and font face, 1 Western texts and "Arial"
  std::int32_t instanceCount;  // calendars running besides the first one (0 in the first)
  std::int32_t reserved;
};
static_assert(offsetof(MirtSection, instanceCount) == 4 && sizeof(MirtSection) == 12);

// The list's range, from [ovl] of Quib.ini.
struct OvlSection {
  std::int32_t range;  // first character: '0' pred..aftd, '1' the month, else the week
  std::int32_t pred;   // days before the selected date, with range '0'
  std::int32_t aftd;   // days after the selected date, with range '0'
};
static_assert(sizeof(OvlSection) == 12);

struct MenuSection {
  std::int32_t sch[9];  // [menu] "sch0".."sch8": zero hides that popup-menu item
};
static_assert(sizeof(MenuSection) == 36);

static_assert(sizeof(DatSection) == 13312 && sizeof(ColorSection) == 1888);
static_assert(kSectionSizes[SECTION_DAY] == sizeof(DaySection) &&
              kSectionSizes[SECTION_DAT] == sizeof(DatSection) &&
              kSectionSizes[SECTION_PATH] == sizeof(PathSection) &&
              kSectionSizes[SECTION_COLOR] == sizeof(ColorSection) &&
              kSectionSizes[SECTION_FONT] == sizeof(FontSection) &&
              kSectionSizes[SECTION_DATETP] == sizeof(DateTpSection) &&
              kSectionSizes[SECTION_STYLE] == sizeof(StyleSection) &&
              kSectionSizes[SECTION_ENV] == sizeof(EnvSection) &&
              kSectionSizes[SECTION_MIRT] == sizeof(MirtSection) &&
              kSectionSizes[SECTION_OVL] == sizeof(OvlSection) &&
              kSectionSizes[SECTION_MENU] == sizeof(MenuSection));

// Typed views of one set of sections, as mapped into this process (or plain buffers in
// tests and in the command-line tool).
struct SharedViews {
  DaySection* day = nullptr;
  DatSection* dat = nullptr;
  PathSection* path = nullptr;
  ColorSection* color = nullptr;
  FontSection* font = nullptr;
  DateTpSection* dateTp = nullptr;
  StyleSection* style = nullptr;
  EnvSection* env = nullptr;
  MirtSection* mirt = nullptr;
  OvlSection* ovl = nullptr;
  MenuSection* menu = nullptr;
};

// A zeroed set of sections in ordinary memory.
struct LocalSections {
  DaySection day{};
  DatSection dat{};
  PathSection path{};
  ColorSection color{};
  FontSection font{};
  DateTpSection dateTp{};
  StyleSection style{};
  EnvSection env{};
  MirtSection mirt{};
  OvlSection ovl{};
  MenuSection menu{};
  SharedViews Views() {
    return {&day, &dat, &path, &color, &font, &dateTp, &style, &env, &mirt, &ovl, &menu};
  }
};

}  // namespace mirt

#endif
