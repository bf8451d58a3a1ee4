// The file to subscribe to: with [env] ics=1 in Mirt.ini, the calendar holding the family's
// subscription mutex writes the export to [env] icsfile after every change of the family's
// files, through a posted message so the program that saved is never kept waiting.
#ifndef MIRT_CALENDAR_COMMANDS_SUBSCRIPTION_FILE_H
#define MIRT_CALENDAR_COMMANDS_SUBSCRIPTION_FILE_H

#include <windows.h>

namespace mirt {

// Posted to the calendar itself; several changes in a row give one write.
constexpr UINT WM_SUBSCRIPTION_DUE = WM_APP + 0x320;

// Reads the two keys from Mirt.ini (at start and at every reload, the customiser's among
// them) and, when the switch is on, posts one WM_SUBSCRIPTION_DUE to the window.
void PlanSubscriptionWrite(HWND window);

// Writes the file now (on WM_SUBSCRIPTION_DUE): holidays, days off, schedules and birthdays
// from a year before today to two years after, as the export command writes them, replaced
// whole. A failure is told once, until a write succeeds again.
void WriteSubscriptionFile(HWND owner);

}  // namespace mirt

#endif
