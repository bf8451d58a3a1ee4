// The engine's date texts: a date by one format row, the month caption, the weekday
// labels and the year of birth.
#include "engine/mirtcore.h"
#include "engine/texts/date_text.h"
#include "engine/texts/text_out.h"

using namespace mirt::texts;

extern "C" {

// A rejected call still goes through WriteText, so a usable buffer ends up holding an empty string
// instead of the text of an earlier call. The row is checked before DecodeRow multiplies it by 7:
// row 4 reads elements 28 to 34, the last of the group's 35.
int FormatDate(const DateRecord* date, char* out, int size, int localeFlag,
               const int32_t* formats, int row) {
  if (date == nullptr || formats == nullptr || row < 0 || row > 4)
    return WriteText(out, size, "");
  return WriteText(out, size,
                   DateText(NormalisedDate(*date), DecodeRow(formats, row), IsEnglish(localeFlag)));
}

int BuildMonthCaption(const DateRecord* date, char* out, int size, int localeFlag, int year1,
                      int year2, int mon, int dateCode) {
  if (date == nullptr) return WriteText(out, size, "");
  // The caller passes no day, weekday or calendar codes, so those fields keep the defaults of
  // DateCodes; the caption leaves these parts out.
  DateCodes codes;
  codes.date = ArrangementOf(dateCode);
  codes.year1 = YearFormOf(year1);
  codes.year2 = AddedYearFormOf(year2);
  codes.mon = MonthFormOf(mon);
  return WriteText(out, size,
                   MonthCaptionText(NormalisedDate(*date), codes, IsEnglish(localeFlag)));
}

int BuildWeekdayName(int weekday, char* out, int size, int localeFlag, int weekCode) {
  return WriteText(out, size, WeekdayName(weekday, WeekFormOf(weekCode), IsEnglish(localeFlag)));
}

int FormatBirthYear(const DateRecord* date, char* out, int size, int localeFlag, int year1Code) {
  if (date == nullptr) return WriteText(out, size, "");
  // The year goes in as stored, without NormalisedDate, so a month of 13 in the record does not
  // move it on.
  return WriteText(out, size,
                   BirthYearText(date->year, YearFormOf(year1Code), IsEnglish(localeFlag)));
}

}  // extern "C"
