// The calendar's sync with the online calendar of Mirt.ini's [sync] section: the one
// calendar of the family that holds the sync mutex syncs at start, a moment after the
// family's files change (several changes in a row give one sync), every interval and on
// command, on a worker thread of its own so the window never waits; one sync at a time, a
// request during one gives one more after it. A sync that changed files sends the family's
// reload and refresh. A failure is told once in the status bar and tried again after 1, 2,
// 4 ... minutes, up to the interval (or an hour); the next success says so. At the close,
// requests not yet sent are refused and the program waits a moment for the worker.
#ifndef MIRT_CALENDAR_SYNC_CALENDAR_SYNC_H
#define MIRT_CALENDAR_SYNC_CALENDAR_SYNC_H

#include <windows.h>

#include "sync/event_body.h"

namespace mirt {

// The calendar window's timers of the sync: the next sync (interval or retry), and the
// moment after a change of the family's files.
constexpr UINT_PTR kSyncTimer = 0x5301;
constexpr UINT_PTR kSyncDelayTimer = 0x5302;
// Posted by the worker to the window at the end of a sync.
constexpr UINT WM_SYNC_DONE = WM_APP + 0x341;
// How long after a change of the family's files the sync starts.
constexpr UINT kSyncDelayMilliseconds = 2000;

// After the window is made: reads the settings and, with a server set, syncs. `words` give
// the import's reasons in the calendar's language (called on the worker thread).
void StartCalendarSync(HWND calendar, sync::ReasonWords words);
// A reload: the settings read again; a change of the family's files (not one this sync
// made) syncs a moment later.
void OnSyncReload(HWND calendar);
// The command (WM_SYNC_NOW_REQUEST): a sync now, its end told in the status bar.
void SyncNow(HWND calendar);
void OnSyncTimer(HWND calendar, UINT_PTR timer);
void OnSyncDone(HWND calendar, LPARAM task);
// Whether a server is set: the system menu shows 今すぐ同期 then.
bool CalendarSyncOn();
// At the close: no sync starts any more, the running one's next request is refused.
void StopCalendarSync(HWND calendar);
// After the message loop: waits for the running sync to end, up to `milliseconds` (longer
// while it changes a file); a sync still waiting for the server after that is cut off with
// the process, which leaves every file whole.
void WaitForSyncEnd(DWORD milliseconds);

}  // namespace mirt

#endif
