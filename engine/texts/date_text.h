// Date texts built from decoded format codes, as whole Shift-JIS strings; the C API cuts
// them into the caller's buffer.
#ifndef MIRT_ENGINE_TEXTS_DATE_TEXT_H
#define MIRT_ENGINE_TEXTS_DATE_TEXT_H

#include <string>

#include "engine/mirtcore.h"
#include "engine/texts/format_codes.h"

namespace mirt::texts {

struct TextDate {
  int year, month, day, weekday;
};

// Day, month and year of a record, carried into a real date when they are out of their
// ranges (month 13 is January of the next year, day 0 the last day of the month before).
TextDate NormalisedDate(const DateRecord& record);

inline bool IsEnglish(int localeFlag) { return localeFlag == 1; }

// The full text of a date by one row of codes.
std::string DateText(const TextDate& date, const DateCodes& codes, bool english);

// The same text without day, weekday and calendar extras: the month caption.
std::string MonthCaptionText(const TextDate& date, const DateCodes& codes, bool english);

// A weekday's name alone (no brackets), as the "week" code writes it.
std::string WeekdayName(int weekday, WeekForm form, bool english);

// A year alone, without the unit and without a following year, in the calendar that the
// year form writes first; the era is the one in force at the end of that year.
std::string BirthYearText(int year, YearForm form, bool english);

}  // namespace mirt::texts

#endif
