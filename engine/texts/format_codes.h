// What the seven date-format codes of a row select (docs/date-formats.md is the table of
// record). Any value a key does not define acts as the value named in its decoder.
#ifndef MIRT_ENGINE_TEXTS_FORMAT_CODES_H
#define MIRT_ENGINE_TEXTS_FORMAT_CODES_H

#include <cstdint>

namespace mirt::texts {

// "date": which parts a text holds and in which order.
enum class Arrangement { kYearMonth, kWritten, kNumeric, kMonthDay };
// "year1": the calendar written first, and whether the other one follows.
enum class YearForm { kEraWithWestern, kEraInitial, kWesternWithEra, kWestern, kEra };
// "year2": how the following year is written.
enum class AddedYearForm { kFull, kShort };
enum class MonthForm { kNumber, kTwoDigits, kTraditional, kName };
enum class DayForm { kNumber, kOrdinal, kTwoDigits };
enum class WeekForm { kShort, kYoubi, kLong, kEnglish, kNone, kLongSpaced };
// "cal": the parts that follow a date, one bit each (1 rokuyou, 2 lunar date, 4 暦注, 8 干支).
struct CalendarExtras {
  bool rokuyou = false, lunar = false, koyomi = false, sexagenary = false;
};

inline Arrangement ArrangementOf(int code) {
  return code >= 0 && code <= 3 ? static_cast<Arrangement>(code) : Arrangement::kWritten;
}
inline YearForm YearFormOf(int code) {
  return code >= 0 && code <= 4 ? static_cast<YearForm>(code) : YearForm::kWestern;
}
inline AddedYearForm AddedYearFormOf(int code) {
  return code == 1 ? AddedYearForm::kShort : AddedYearForm::kFull;
}
inline MonthForm MonthFormOf(int code) {
  return code >= 0 && code <= 3 ? static_cast<MonthForm>(code) : MonthForm::kNumber;
}
inline DayForm DayFormOf(int code) {
  return code >= 0 && code <= 2 ? static_cast<DayForm>(code) : DayForm::kNumber;
}
inline WeekForm WeekFormOf(int code) {
  return code >= 0 && code <= 5 ? static_cast<WeekForm>(code) : WeekForm::kShort;
}
inline CalendarExtras CalendarExtrasOf(int code) {
  if (code < 0 || code > 15) return {};
  return {(code & 1) != 0, (code & 2) != 0, (code & 4) != 0, (code & 8) != 0};
}

// One row of a format group, decoded.
struct DateCodes {
  Arrangement date = Arrangement::kWritten;
  YearForm year1 = YearForm::kWestern;
  AddedYearForm year2 = AddedYearForm::kFull;
  MonthForm mon = MonthForm::kNumber;
  DayForm day = DayForm::kNumber;
  WeekForm week = WeekForm::kShort;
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
