// The messages by which the shared-table test drives and questions its stand-in calendar
// processes (values above WM_APP, private to the test).
#ifndef MIRT_TESTS_HOLIDAYS_STANDIN_PROTOCOL_H
#define MIRT_TESTS_HOLIDAYS_STANDIN_PROTOCOL_H

#include <windows.h>

namespace mirt_test {

// Dates travel as yyyymmdd in wParam.
constexpr UINT kAskHolidayKind = WM_APP + 1;  // returns ClassifyHoliday of the date
constexpr UINT kAskOverride = WM_APP + 2;     // wParam mmdd: returns the table's character
constexpr UINT kAskOverrideYear = WM_APP + 3; // returns the year the table holds
constexpr UINT kAskReloads = WM_APP + 4;      // returns how many reloads arrived
constexpr UINT kAskLastFlags = WM_APP + 5;    // returns the flags of the last reload
constexpr UINT kDoToggleDayOff = WM_APP + 6;  // runs the day-off command

}  // namespace mirt_test

#endif
