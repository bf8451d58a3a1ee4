// Finding, starting and bringing forward the other programs of the family: the schedule
// and birthday editors and another calendar (the customiser through the family's
// customiser link).
#ifndef MIRT_CALENDAR_BASE_SIBLINGS_H
#define MIRT_CALENDAR_BASE_SIBLINGS_H

#include <windows.h>

#include "engine/mirtcore.h"

namespace mirt {

void OpenScheduleEditor(int kind);  // SCHEDULE_ONE_OFF .. SCHEDULE_MONTHLY_EARLIER
void OpenBirthdayEditor();
void StartCalendarForMonth(int direction);  // 1 forward, anything else back
void StartScheduleEditor(int kind);
// The editor of `kind` (0 the birthday editor) on `date` with its entry `entry` chosen:
// brought forward when it is open on that date already, otherwise started.
void OpenEditorAtEntry(int kind, const DateRecord& date, int entry);
void StartBirthdayEditor();

}  // namespace mirt

#endif
