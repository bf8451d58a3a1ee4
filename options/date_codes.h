// The seven codes of a date-format row: their keys, how far each goes, and which code a
// value outside that acts as.
#ifndef MIRT_OPTIONS_DATE_CODES_H
#define MIRT_OPTIONS_DATE_CODES_H

namespace mirt {

// "date", "year1", "year2", "mon", "day", "week", "cal"; "" outside 0..6.
const char* DateCodeKey(int column);
// The largest code of the column (the smallest is 0); 0 outside 0..6.
int DateCodeLast(int column);
// The code a value acts as in the engine's formatting: itself within range, otherwise
// the column's stand-in (date 1, year1 3, every other column 0).
int EffectiveDateCode(int column, int value);
// A relief value as the painting draws it: 0 flat, 1 sunken, anything else raised (2).
int EffectiveRelief(int value);

}  // namespace mirt

#endif
