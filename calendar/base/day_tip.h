// The calendar's tooltip on the day under the pointer: one tracking tooltip that follows
// the pointer from cell to cell and shows the day's facts and first entries.
#ifndef MIRT_CALENDAR_BASE_DAY_TIP_H
#define MIRT_CALENDAR_BASE_DAY_TIP_H

#include <windows.h>

namespace mirt {

// A pointer move at client point p: the tip shows the cell's day when the pointer enters a
// day cell, and goes outside the cells or while the Env switch tip is off.
void FollowPointerWithTip(HWND window, POINT p);
// A press: the tip goes until the pointer enters another cell.
void HideDayTip();
// The pointer left the window: the tip goes, and shows again on the pointer's return.
void EndDayTipTracking();
// The month shown, the schedules or the settings changed: a shown tip takes what its cell
// shows now, or goes when the switch is off.
void RenewDayTip();
// The calendar window's end.
void DestroyDayTip();

}  // namespace mirt

#endif
