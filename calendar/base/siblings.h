// Finding, starting and bringing forward the other programs of the family: the schedule
// and birthday editors and another calendar (the customiser through the family's
// customiser link).
#ifndef MIRT_CALENDAR_BASE_SIBLINGS_H
#define MIRT_CALENDAR_BASE_SIBLINGS_H

#include <windows.h>

namespace mirt {

void OpenScheduleEditor(int kind);  // SCHEDULE_ONE_OFF .. SCHEDULE_MONTHLY_EARLIER
void OpenBirthdayEditor();
void StartCalendarForMonth(int direction);  // 1 forward, anything else back
void StartScheduleEditor(int kind);
void StartBirthdayEditor();

}  // namespace mirt

#endif
