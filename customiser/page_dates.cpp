// 日付: the seven codes of each date-format row, with today's date as the engine writes it.
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "engine/base/local_clock.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/sections_layout.h"
#include "family/win32/wide_text.h"
#include "options/date_codes.h"

namespace mirt {
namespace {

const std::vector<std::wstring> kCodeLabels[kFormatColumns] = {
    {L"年と月", L"年月日と曜日", L"数字の年月日", L"月日と曜日"},
    {L"和暦(西暦)", L"元号の頭文字", L"西暦(和暦)", L"西暦", L"和暦"},
    {L"括弧の中も略さない", L"括弧の中は略す"},
    {L"数字", L"2けたの数字", L"和風の月名", L"数字 (英語は月の名前)"},
    {L"数字", L"数字 (英語は序数)", L"2けたの数字"},
    {L"土", L"土曜", L"土曜日", L"Sat", L"曜日なし", L"空白と土曜日"},
    {L"なし", L"六曜", L"旧暦", L"六曜と旧暦", L"節気・雑節・月", L"六曜と節気など",
     L"旧暦と節気など", L"六曜・旧暦・節気など", L"干支", L"六曜と干支", L"旧暦と干支",
     L"六曜・旧暦・干支", L"節気などと干支", L"六曜・節気など・干支", L"旧暦・節気など・干支",
     L"すべて"}};
const wchar_t* const kColumnLabels[kFormatColumns] = {L"日付の形", L"年", L"括弧の年", L"月",
                                                      L"日", L"曜日", L"暦注"};
const wchar_t* const kCalendarRows[kFormatRows] = {L"0: 年月の帯", L"1: 曜日の帯",
                                                   L"2: ステータスバー", L"3: ウィンドウのタイトル",
                                                   L"4: 最小化したときのタイトル"};
const wchar_t* const kListRows[kFormatRows] = {L"0: 一覧の見出し", L"1: 一覧と編集のタイトル",
                                               L"2: (使われません)", L"3: (使われません)",
                                               L"4: (使われません)"};

class DatePage : public OptionPage {
 public:
  DatePage(Session& s, int group) : OptionPage(s, L"日付"), group_(group) {}

 private:
  int Row() const {
    const int i = static_cast<int>(SendDlgItemMessageW(dialog_, IDC_DATE_ROW, CB_GETCURSEL, 0, 0));
    return i < 0 ? 0 : i;
  }
  int Code(int row, int column) const {
    return Option("datetp" + std::to_string(row), DateCodeKey(column));
  }

  void Build() override {
    const wchar_t* const* rows = group_ == 0 ? kCalendarRows : kListRows;
    for (int r = 0; r < kFormatRows; ++r)
      for (int c = 0; c < kFormatColumns; ++c)
        Name(Code(r, c), std::wstring(rows[r]) + L" の" + kColumnLabels[c]);
    Text(7, 4, 30, L"行");
    Combo(IDC_DATE_ROW, 40, 2, 150, std::vector<std::wstring>(rows, rows + kFormatRows));
    SendDlgItemMessageW(dialog_, IDC_DATE_ROW, CB_SETCURSEL, 0, 0);
    for (int c = 0; c < kFormatColumns; ++c) {
      const int y = 22 + 16 * c;
      Text(14, y, 50, kColumnLabels[c]);
      Choice(IDC_DATE_CODE + c, 66, y, 130, kCodeLabels[c], [this, c] { return Code(Row(), c); },
             L"", [c](int v) { return EffectiveDateCode(c, v); });
    }
    Group(7, 140, 266, 34, L"今日の日付で");
    Text(14, 154, 254, L"", IDC_DATE_SAMPLE, 12);
    Text(7, 178, 266, group_ == 0 ? L"(カレンダーの文字はすぐに作り直されます)"
                                  : L"(一覧はすぐに作り直されます. 編集のタイトルは次に開いたときから)");
  }

  void LoadSample() {
    std::int32_t codes[kFormatRows][kFormatColumns];
    for (int r = 0; r < kFormatRows; ++r)
      for (int c = 0; c < kFormatColumns; ++c) codes[r][c] = s_.options.CurrentNumber(Code(r, c));
    // Today as the family keeps it, else by the clock.
    DateRecord today{};
    if (s_.calendarsRunning) {
      today = s_.live.views.day->today;
    } else {
      const LocalDate now = LocalDateNow();
      today = {now.day, now.month, now.year, now.weekday, 0, 0};
    }
    char text[160] = "";
    const int row = Row();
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
      CopyCut(text, sizeof text, labels);
    } else {
      FormatDate(&today, text, sizeof text, s_.localeFlag, &codes[0][0], row);
    }
    SetControlText(IDC_DATE_SAMPLE, WideFromSjis(text));
  }
  void OnSelector(int id) override {
    if (id == IDC_DATE_ROW) LoadAll();
  }
  void AfterChange(int) override { LoadSample(); }
  void AfterLoad() override { LoadSample(); }

  int group_;
};

}  // namespace

std::unique_ptr<OptionPage> MakeDatePage(Session& s, int group) {
  return std::make_unique<DatePage>(s, group);
}

}  // namespace mirt
