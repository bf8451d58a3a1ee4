// What the seven date-format codes of a row select (docs/date-formats.md is the table of
// record). Any value a key does not define acts as the value named in its decoder.
#ifndef MIRT_ENGINE_TEXTS_FORMAT_CODES_H
#define MIRT_ENGINE_TEXTS_FORMAT_CODES_H

#include <cstdint>

namespace mirt::texts {

// "date": which parts a text holds and in which order.
enum class Arrangement { YearMonth, Written, Numeric, MonthDay };
// "year1": the calendar written first, and whether the other one follows.
enum class YearForm { EraWithWestern, EraInitial, WesternWithEra, Western, Era };
// "year2": how the following year is written.
enum class AddedYearForm { Full, Short };
enum class MonthForm { Number, TwoDigits, Traditional, Name };
enum class DayForm { Number, Ordinal, TwoDigits };
enum class WeekForm { Short, Youbi, Long, English, None, LongSpaced };
// "cal": the parts that follow a date, one bit each (1 rokuyou, 2 lunar date, 4 暦注, 8 干支).
struct CalendarExtras {
  bool rokuyou = false, lunar = false, koyomi = false, sexagenary = false;
};

inline Arrangement ArrangementOf(int code) {
  return code >= 0 && code <= 3 ? static_cast<Arrangement>(code) : Arrangement::Written;
}
inline YearForm YearFormOf(int code) {
  return code >= 0 && code <= 4 ? static_cast<YearForm>(code) : YearForm::Western;
}
inline AddedYearForm AddedYearFormOf(int code) {
  return code == 1 ? AddedYearForm::Short : AddedYearForm::Full;
}
inline MonthForm MonthFormOf(int code) {
  return code >= 0 && code <= 3 ? static_cast<MonthForm>(code) : MonthForm::Number;
}
inline DayForm DayFormOf(int code) {
  return code >= 0 && code <= 2 ? static_cast<DayForm>(code) : DayForm::Number;
}
inline WeekForm WeekFormOf(int code) {
  return code >= 0 && code <= 5 ? static_cast<WeekForm>(code) : WeekForm::Short;
}
inline CalendarExtras CalendarExtrasOf(int code) {
  if (code < 0 || code > 15) return {};
  return {(code & 1) != 0, (code & 2) != 0, (code & 4) != 0, (code & 8) != 0};
}

// One row of a format group, decoded.
struct DateCodes {
  Arrangement date = Arrangement::Written;
  YearForm year1 = YearForm::Western;
  AddedYearForm year2 = AddedYearForm::Full;
  MonthForm mon = MonthForm::Number;
  DayForm day = DayForm::Number;
  WeekForm week = WeekForm::Short;
  CalendarExtras cal;
};

// Row `row` of a row-major int32[5][7] group, columns in key order.
inline DateCodes DecodeRow(const std::int32_t* formats, int row) {
  const std::int32_t* c = formats + row * 7;
  return {ArrangementOf(c[0]), YearFormOf(c[1]),  AddedYearFormOf(c[2]), MonthFormOf(c[3]),
          DayFormOf(c[4]),     WeekFormOf(c[5]), CalendarExtrasOf(c[6])};
}

}  // namespace mirt::texts

#endif
