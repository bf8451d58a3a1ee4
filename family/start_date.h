// The start date on the command line ("%04d/%02d/%02d", or a monthly schedule file name
// "sch" + year + month character).
#ifndef MIRT_FAMILY_START_DATE_H
#define MIRT_FAMILY_START_DATE_H

#include <string_view>

#include "family/sections_layout.h"

namespace mirt {

constexpr int kCommandLineBuffer = 120;

// Keeps the command line (without the program name), cut to 119 characters.
void SaveCommandLine(const char* text);
const char* SavedCommandLine();

bool HasStartDate(std::string_view line);
// Fills year, month and day from either form; false (outputs untouched) when the line
// names no start date. No range check is made.
bool ParseStartDate(std::string_view line, int* year, int* month, int* day);

bool HasStartDate();
bool ParseStartDate(int* year, int* month, int* day);
// Makes the saved start date the engine's selected date. False when the engine refused
// it (a date that does not exist or lies outside the range): the caller selects today.
bool ApplyStartDate(const DaySection& day);

}  // namespace mirt

#endif
