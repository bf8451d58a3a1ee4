// The start date on the command line ("%04d/%02d/%02d", or a monthly schedule file name
// "sch" + year + month character), today from the clock, and the published selected date.
#ifndef MIRT_APP_COMMAND_LINE_H
#define MIRT_APP_COMMAND_LINE_H

#include <string_view>

#include "app/sections_layout.h"
#include "engine/base/local_clock.h"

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


void SetTodayFromClock(DaySection& day, const LocalDate& now);
void SetTodayFromClock(DaySection& day);
bool IsTodayCurrent(const DaySection& day, const LocalDate& now);
bool IsTodayCurrent(const DaySection& day);
// Year within the era of the stored today; *era receives the era index.
int GetTodayEraYear(const DaySection& day, int* era);
// Writes the record for the list window and the sibling programs, its word 4 recomputed
// as days from the stored today.
void PublishSelectedDate(DaySection& day, const DateRecord& date);

}  // namespace mirt

#endif
