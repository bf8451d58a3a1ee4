// Control identifiers of the customiser's pages, shared with the tests that drive them.
#ifndef MIRT_CUSTOMISER_CONTROL_IDS_H
#define MIRT_CUSTOMISER_CONTROL_IDS_H

namespace mirt {

// Page order of the sheets.
enum CalendarPageIndex {
  PAGE_DISPLAY, PAGE_BEHAVIOUR, PAGE_COLORS, PAGE_FONTS, PAGE_DATES, PAGE_FOLDERS, PAGE_MENU,
  PAGE_SYNC
};
enum ListPageIndex { LIST_PAGE_DISPLAY, LIST_PAGE_COLORS, LIST_PAGE_FONTS, LIST_PAGE_DATES };

enum ControlId {
  IDC_NOTE = 1000,  // the line that says whether running calendars see the changes

  // 表示 (calendar): the [style] switches in key order, then the three band heights.
  IDC_STYLE_SIZ = 1100, IDC_STYLE_MIN, IDC_STYLE_MAX, IDC_STYLE_TOP, IDC_STYLE_MBT,
  IDC_STYLE_YBT, IDC_STYLE_ROK, IDC_STYLE_SPS, IDC_STYLE_FWK,
  IDC_STYLE_HDT, IDC_STYLE_HWK, IDC_STYLE_HBT,

  // 動作: the [env] switches in key order (cdt a choice), the tune and its chooser, the
  // day tooltip's switch, the minutes of the reminders.
  IDC_ENV_CYEAR = 1200, IDC_ENV_CMON, IDC_ENV_CWEEK, IDC_ENV_CBIR, IDC_ENV_CDT, IDC_ENV_MIDI,
  IDC_ENV_MIW, IDC_ENV_SAV, IDC_ENV_CON, IDC_ENV_TUNE, IDC_ENV_TUNE_BROWSE, IDC_ENV_TIP,
  IDC_ENV_RMD,

  // 色: the item, its relief, the five columns' foreground and background with choosers,
  // the scheme name, the scheme file and its load and save buttons, the preview.
  IDC_COLOR_ITEM = 1300, IDC_COLOR_RELIEF, IDC_COLOR_SCHEME_NAME, IDC_COLOR_SCHEME_FILE,
  IDC_COLOR_LOAD, IDC_COLOR_SAVE, IDC_COLOR_PREVIEW,
  IDC_COLOR_FORE = 1320,         // + column 0..4
  IDC_COLOR_BACK = 1330,         // + column
  IDC_COLOR_FORE_CHOOSE = 1340,  // + column
  IDC_COLOR_BACK_CHOOSE = 1350,  // + column

  // フォント: which font, its face, sizes, styles, the chooser; scaling.
  IDC_FONT_WHICH = 1400, IDC_FONT_FACE, IDC_FONT_X, IDC_FONT_Y, IDC_FONT_BOLD, IDC_FONT_ITALIC,
  IDC_FONT_UNDERLINE, IDC_FONT_STRIKE, IDC_FONT_CHOOSE, IDC_FONT_SIZEFLG, IDC_FONT_XR,
  IDC_FONT_YR, IDC_FONT_LINE,

  // 日付: which row, its seven codes in key order, the sample for today.
  IDC_DATE_ROW = 1500, IDC_DATE_CODE = 1510,  // + column 0..6
  IDC_DATE_SAMPLE = 1520,

  // フォルダ: the three folders with choosers, the editor's caption, program and file.
  IDC_DIR_SCHEDULE = 1600, IDC_DIR_BIRTHDAY, IDC_DIR_DIARY, IDC_DIR_NAME, IDC_DIR_PROGRAM,
  IDC_DIR_OPT, IDC_DIR_SCHEDULE_BROWSE, IDC_DIR_BIRTHDAY_BROWSE, IDC_DIR_DIARY_BROWSE,
  IDC_DIR_PROGRAM_BROWSE, IDC_DIR_ICS, IDC_DIR_ICS_FILE, IDC_DIR_ICS_BROWSE,

  // メニュー: sch0 .. sch8.
  IDC_MENU_SCH = 1700,  // + digit

  // 表示 (list): on top, the range and the days before and after.
  IDC_LIST_TOP = 1800, IDC_LIST_RANGE, IDC_LIST_PRED, IDC_LIST_AFTD,

  // 同期: the server, user and password with the password's state and its forgetting, the
  // test and what it found, the calendar, the minutes between syncs, the birthdays.
  IDC_SYNC_URL = 1900, IDC_SYNC_USER, IDC_SYNC_PASSWORD, IDC_SYNC_PASSWORD_STATE, IDC_SYNC_FORGET,
  IDC_SYNC_TEST, IDC_SYNC_RESULT, IDC_SYNC_CALENDAR, IDC_SYNC_INTERVAL, IDC_SYNC_BIRTHDAYS,
};

}  // namespace mirt

#endif
