// Which code a value outside a date-format column's range acts as, and the same for a
// relief.
#ifndef MIRT_OPTIONS_DATE_CODES_H
#define MIRT_OPTIONS_DATE_CODES_H

namespace mirt {

// The code a value acts as in the engine's formatting: itself within range, otherwise
// the column's stand-in (date 1, year1 3, every other column 0).
int EffectiveDateCode(int column, int value);
// A relief value as the painting draws it: 0 flat, 1 sunken, anything else raised (2).
int EffectiveRelief(int value);

}  // namespace mirt

#endif
