// 日付: the seven codes of each date-format row, with today's date as the engine writes it.
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "engine/base/local_clock.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/sections_layout.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "options/date_codes.h"
#include "resources/text_ids.h"

namespace mirt {
namespace {

// The entries of each code, in the order of their values.
const std::vector<int> kCodeLabels[kFormatColumns] = {
    {IDS_CUST_FORM_MONTH, IDS_CUST_FORM_FULL, IDS_CUST_FORM_NUMBERS, IDS_CUST_FORM_DAY},
    {IDS_CUST_YEAR_ERA_WESTERN, IDS_CUST_YEAR_ERA_LETTER, IDS_CUST_YEAR_WESTERN_ERA,
     IDS_CUST_YEAR_WESTERN, IDS_CUST_YEAR_ERA},
    {IDS_CUST_BRACKET_FULL, IDS_CUST_BRACKET_SHORT},
    {IDS_CUST_NUMBER, IDS_CUST_TWO_DIGITS, IDS_CUST_MONTH_JAPANESE, IDS_CUST_MONTH_NAME},
    {IDS_CUST_NUMBER, IDS_CUST_DAY_ORDINAL, IDS_CUST_TWO_DIGITS},
    {IDS_CUST_WEEK_SHORT, IDS_CUST_COLUMN_SATURDAY, IDS_CUST_WEEK_LONG, IDS_CUST_WEEK_ENGLISH,
     IDS_CUST_WEEK_NONE, IDS_CUST_WEEK_SPACED},
    {IDS_CUST_NOTE_NONE, IDS_CUST_ROKUYOU, IDS_CUST_NOTE_LUNAR, IDS_CUST_NOTE_BOTH,
     IDS_CUST_NOTE_KOYOMI, IDS_CUST_NOTE_ROKUYOU_KOYOMI, IDS_CUST_NOTE_LUNAR_KOYOMI, IDS_CUST_NOTE_ROKUYOU_LUNAR_KOYOMI,
     IDS_CUST_NOTE_ETO, IDS_CUST_NOTE_ROKUYOU_ETO, IDS_CUST_NOTE_LUNAR_ETO, IDS_CUST_NOTE_ROKUYOU_LUNAR_ETO,
     IDS_CUST_NOTE_KOYOMI_ETO, IDS_CUST_NOTE_ROKUYOU_KOYOMI_ETO, IDS_CUST_NOTE_LUNAR_KOYOMI_ETO, IDS_CUST_NOTE_ALL}};
// Indexed by the same column number as kCodeLabels and the IDC_DATE_CODE controls, so a column
// moved here must move in both of those as well.
const int kColumnLabels[kFormatColumns] = {IDS_CUST_COLUMN_FORM,  IDS_CUST_COLUMN_YEAR,
                                           IDS_CUST_COLUMN_BRACKET, IDS_CUST_COLUMN_MONTH,
                                           IDS_CUST_COLUMN_DAY,   IDS_CUST_ITEM_WEEKDAY,
                                           IDS_CUST_COLUMN_NOTE};
// Build reads one caption for each of the kFormatRows rows, so this list and kListRows must both
// have at least that many entries, in the order in which the options store their rows.
const std::vector<int> kCalendarRows = {IDS_CUST_ROW_CAPTION, IDS_CUST_ROW_WEEKDAYS,
                                        IDS_CUST_ROW_STATUS, IDS_CUST_ROW_TITLE,
                                        IDS_CUST_ROW_MIN_TITLE};
const std::vector<int> kListRows = {IDS_CUST_ROW_LIST_HEADING, IDS_CUST_ROW_LIST_TITLE,
                                    IDS_CUST_ROW_UNUSED2, IDS_CUST_ROW_UNUSED3,
                                    IDS_CUST_ROW_UNUSED4};

// One set of code combos serves all the rows. The row combo picks which row they stand for, and
// the sample below them is built again from the working values after a load or a change.
class DatePage : public OptionPage {
 public:
  DatePage(Session& s, int group) : OptionPage(s, LoadText(IDS_PAGE_DATES)), group_(group) {}

 private:
  // CB_GETCURSEL answers -1 when nothing is selected. That is taken as row 0, so that Code never
  // gets a negative row.
  int Row() const {
    const int i = static_cast<int>(SendDlgItemMessageW(dialog_, IDC_DATE_ROW, CB_GETCURSEL, 0, 0));
    return i < 0 ? 0 : i;
  }
  // The options keep the table flat, row after row: with seven columns, row 2 and column 5 give
  // index 19.
  int Code(int row, int column) const {
    return Option(SettingName::DateCode, row * kFormatColumns + column);
  }

  void Build() override {
    const std::vector<std::wstring> rows = LoadTexts(group_ == 0 ? kCalendarRows : kListRows);
    // Every row's options get a name here, although the combos show one row at a time, because a
    // row that is not on show still has options of its own.
    for (int r = 0; r < kFormatRows; ++r)
      for (int c = 0; c < kFormatColumns; ++c)
        Name(Code(r, c), FormatText(IDS_CUST_NAME_ROW_COLUMN, rows[r].c_str(),
                                    LoadText(kColumnLabels[c]).c_str()));
    Text(7, 4, 30, LoadText(IDS_CUST_ROW));
    Combo(IDC_DATE_ROW, 40, 2, 150, rows);
    // Selecting from code sends no CBN_SELCHANGE, so this does not reach OnSelector while the page
    // is still being built.
    SendDlgItemMessageW(dialog_, IDC_DATE_ROW, CB_SETCURSEL, 0, 0);
    for (int c = 0; c < kFormatColumns; ++c) {
      const int y = 22 + 16 * c;
      Text(14, y, 50, LoadText(kColumnLabels[c]));
      // The option is passed as a function and not as a number: it asks Row() when called, so the
      // same combo follows the row selection. The second function turns a value into its effective
      // code for this column.
      Choice(IDC_DATE_CODE + c, 66, y, 130, LoadTexts(kCodeLabels[c]),
             [this, c] { return Code(Row(), c); },
             L"", [c](int v) { return EffectiveDateCode(c, v); });
    }
    Group(7, 140, 266, 34, LoadText(IDS_CUST_SAMPLE));
    Text(14, 154, 254, L"", IDC_DATE_SAMPLE, 12);
    Text(7, 178, 266, group_ == 0 ? LoadText(IDS_CUST_DATE_NOTE)
                                  : LoadText(IDS_CUST_LIST_DATE_NOTE));
  }

  // Formats today's date with the codes of the selected row, taken from the working values and not
  // from the files, so the sample shows changes that are not saved yet. The whole table is read
  // because FormatDate takes it together with a row number.
  void LoadSample() {
    std::int32_t codes[kFormatRows][kFormatColumns];
    for (int r = 0; r < kFormatRows; ++r)
      for (int c = 0; c < kFormatColumns; ++c) codes[r][c] = s_.options.CurrentNumber(Code(r, c));
    // Today as the family keeps it, else by the clock.
    DateRecord today{};
    if (s_.calendarsRunning) {
      today = s_.live.views.day->today;
    } else {
      // The clock supplies only the day, month, year and weekday; the last two fields of the
      // record stay 0 on this path.
      const LocalDate now = LocalDateNow();
      today = {now.day, now.month, now.year, now.weekday, 0, 0};
    }
    char text[160] = "";
    const int row = Row();
    // The first two calendar rows are no plain dates: row 0 is a month caption made from four of
    // its codes, row 1 the seven weekday names. The other calendar rows and all the list rows go
    // through FormatDate.
    if (group_ == 0 && row == 0) {
      BuildMonthCaption(&today, text, sizeof text, s_.localeFlag, codes[0][FMT_YEAR1],
                        codes[0][FMT_YEAR2], codes[0][FMT_MON], codes[0][FMT_DATE]);
    } else if (group_ == 0 && row == 1) {
      std::string labels;
      for (int w = 0; w < 7; ++w) {
        char name[16] = "";
        BuildWeekdayName(w, name, sizeof name, s_.localeFlag, codes[1][FMT_WEEK]);
        labels += (w ? " " : "") + std::string(name);
      }
      // Seven names of at most 15 bytes and six spaces make 111 bytes, which fits in the 160 of
      // text.
      CopyCut(text, sizeof text, labels);
    } else {
      FormatDate(&today, text, sizeof text, s_.localeFlag, &codes[0][0], row);
    }
    SetControlText(IDC_DATE_SAMPLE, WideFromSjis(text));
  }
  // The code combos find their options through Row(), so a new row means loading the controls
  // again.
  void OnSelector(int id) override {
    if (id == IDC_DATE_ROW) LoadAll();
  }
  void AfterChange(int) override { LoadSample(); }
  void AfterLoad() override { LoadSample(); }

  // 0 for the calendar's rows, anything else for the list window's.
  int group_;
};

}  // namespace

std::unique_ptr<OptionPage> MakeDatePage(Session& s, int group) {
  return std::make_unique<DatePage>(s, group);
}

}  // namespace mirt
