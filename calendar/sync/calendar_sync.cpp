// The syncing calendar's part: the sync mutex, the timers, the worker thread, the words in
// the status bar.
#include "calendar/sync/calendar_sync.h"

#include <process.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "calendar/base/status_note.h"
#include "calendar/base/window_texts.h"
#include "calendar/sync/sync_job.h"
#include "engine/base/civil.h"
#include "engine/base/local_clock.h"
#include "family/win32/broadcast_refresh.h"
#include "family/win32/family_mutex.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "resources/text_ids.h"

namespace mirt {

namespace {

constexpr wchar_t kSyncMutex[] = L"Mirt95Sync";
constexpr int kLongestRetry = 60;  // minutes
// At the close: how long the worker is waited for while it changes a file.
constexpr DWORD kWriteWait = 30000;

struct SyncTask {
  SyncJob job;
  SyncResult result;
  HWND calendar = nullptr;
};

struct Syncing {
  SyncSettings settings;
  sync::ReasonWords words;
  HANDLE mutex = nullptr;
  bool held = false;
  HANDLE worker = nullptr;
  bool told = false;       // the running sync's end is told (the command asked for it)
  bool again = false;      // asked for while one runs
  bool againTold = false;
  bool delayed = false;    // kSyncDelayTimer runs
  int ownReloads = 0;      // reloads this calendar's own refresh sent, still to come
  int failures = 0;        // failed syncs in a row
  bool failureTold = false;
  bool settingsChanged = false;  // since the last failure told: the next one is told too
  std::string collection;  // the collection found before
};
Syncing state;
std::atomic<bool> stopping{false};
std::atomic<int> writing{0};

// Only one calendar syncs: the one holding this mutex. A calendar started later takes it
// over when the first one ends (an abandoned mutex is taken as well).
bool IsTheSyncer() { return TakeFamilyRole(kSyncMutex, state.mutex, state.held); }

// A minute of the sync's timers; a second under the test clock.
UINT Minutes(int minutes) { return static_cast<UINT>(minutes) * (TestClockSet() ? 1000u : 60000u); }

// 1, 2, 4 ... minutes after the failures in a row, up to the interval or an hour.
int RetryMinutes(int failures, int interval) {
  const int longest = interval > 0 ? std::min(interval, kLongestRetry) : kLongestRetry;
  int minutes = 1;
  for (int i = 1; i < failures && minutes < longest; ++i) minutes *= 2;
  return std::min(minutes, longest);
}

void PlanNext(HWND calendar, int minutes) {
  if (minutes > 0) SetTimer(calendar, kSyncTimer, Minutes(minutes), nullptr);
  else KillTimer(calendar, kSyncTimer);
}

void ShowNote(std::wstring note) {
  SetStatusNote(std::move(note));
  SetStatusBarText();
}

int Locale() { return Globals().views.mirt->localeFlag; }

std::wstring ProblemText(const SyncResult& r) {
  const std::wstring words = WideFromUtf8(r.problem);
  if (r.problemText == 0) return words;
  if (r.problemText == IDS_SYNC_PASSWORD_UNREADABLE) return FormatTextIn(Locale(), r.problemText, words.c_str());
  return LoadWideString(r.problemText) + (words.empty() ? L"" : L" " + words);
}

std::wstring DoneText(const sync::SyncSummary& s) {
  const LocalTime now = LocalTimeNow();
  return FormatTextIn(Locale(), IDS_SYNC_DONE, now.hour, now.minute, s.sent, s.received, s.deleted, s.conflicts);
}

// From a year before today to two years after, as mirtcal syncs.
void SetRange(SyncJob& job) {
  const DateRecord& today = Globals().views.day->today;
  auto day = [&today](int years) {
    const int year = std::clamp(today.year + years, 1583, 9999);
    return DaysFromCivil(year, today.month, std::min(today.day, DaysInMonth(year, today.month)));
  };
  job.firstDay = day(-1);
  job.lastDay = day(2);
}

unsigned __stdcall RunWorker(void* param) {
  auto* task = static_cast<SyncTask*>(param);
  task->result = RunSyncJob(task->job, stopping, writing);
  if (!PostMessageW(task->calendar, WM_SYNC_DONE, 0, reinterpret_cast<LPARAM>(task))) delete task;
  return 0;
}

void Begin(HWND calendar, bool tell) {
  if (!state.settings.On() || stopping) return;
  if (state.worker != nullptr) {
    state.again = true;
    state.againTold = state.againTold || tell;
    return;
  }
  KillTimer(calendar, kSyncTimer);
  if (!IsTheSyncer()) {
    PlanNext(calendar, state.settings.interval);  // to take over when the syncing one ends
    return;
  }
  auto task = std::make_unique<SyncTask>();
  task->calendar = calendar;
  task->job.settings = state.settings;
  task->job.path = *Globals().views.path;
  task->job.collection = state.collection;
  task->job.words = state.words;
  SetRange(task->job);
  const uintptr_t thread = _beginthreadex(nullptr, 0, RunWorker, task.get(), 0, nullptr);
  if (thread == 0) {
    PlanNext(calendar, RetryMinutes(++state.failures, state.settings.interval));
    return;
  }
  task.release();
  state.worker = reinterpret_cast<HANDLE>(thread);
  state.told = tell;
  if (tell) ShowNote(LoadWideString(IDS_SYNC_RUNNING));
}

void Tell(const SyncResult& r, bool commanded) {
  if (r.end == SyncEnd::Done) {
    if (state.failureTold || commanded) ShowNote(DoneText(r.summary));
    state.failureTold = state.settingsChanged = false;
    return;
  }
  // Told once, until a sync succeeds or the settings change; the command's own end is
  // always told.
  if (state.failureTold && !commanded && !state.settingsChanged) return;
  state.failureTold = true;
  state.settingsChanged = false;
  const int id = r.end == SyncEnd::Partly ? IDS_SYNC_PARTLY : IDS_SYNC_FAILED;
  ShowNote(FormatTextIn(Locale(), id, ProblemText(r).c_str()));
}

}  // namespace

void StartCalendarSync(HWND calendar, sync::ReasonWords words) {
  stopping = false;
  const HANDLE mutex = state.mutex;
  const bool held = state.held;
  state = Syncing{};
  state.mutex = mutex;
  state.held = held;
  state.words = std::move(words);
  state.settings = ReadSyncSettings(Globals().views.path->calendarIni);
  Begin(calendar, false);
}

void OnSyncReload(HWND calendar) {
  const SyncSettings now = ReadSyncSettings(Globals().views.path->calendarIni);
  if (!(now == state.settings)) {
    // Another server, user or calendar: found again, and a failure told anew.
    state.settings = now;
    state.collection.clear();
    state.failures = 0;
    state.settingsChanged = true;
    if (!now.On()) {
      KillTimer(calendar, kSyncTimer);
      KillTimer(calendar, kSyncDelayTimer);
      state.delayed = false;
      state.failureTold = false;
      ShowNote(L"");
      return;
    }
  } else if (state.ownReloads > 0) {
    --state.ownReloads;  // the files this calendar's sync wrote
    return;
  }
  if (!state.settings.On() || state.delayed) return;
  if (SetTimer(calendar, kSyncDelayTimer, kSyncDelayMilliseconds, nullptr) != 0) state.delayed = true;
}

void SyncNow(HWND calendar) { Begin(calendar, true); }

void OnSyncTimer(HWND calendar, UINT_PTR timer) {
  KillTimer(calendar, timer);
  if (timer == kSyncDelayTimer) state.delayed = false;
  Begin(calendar, false);
}

void OnSyncDone(HWND calendar, LPARAM param) {
  std::unique_ptr<SyncTask> task(reinterpret_cast<SyncTask*>(param));
  if (state.worker != nullptr) {
    WaitForSingleObject(state.worker, INFINITE);  // it ends as soon as it posted
    CloseHandle(state.worker);
    state.worker = nullptr;
  }
  const SyncResult& r = task->result;
  if (r.summary.filesChanged) {
    // As after an editor's save: every calendar and the list read the files again.
    ++state.ownReloads;
    EnumWindows(BroadcastRefreshProc, 0);
  }
  if (stopping) return;
  const bool sameSettings = task->job.settings == state.settings;
  if (r.end == SyncEnd::Failed) {
    if (sameSettings) state.collection.clear();
    PlanNext(calendar, RetryMinutes(++state.failures, state.settings.interval));
  } else {
    if (sameSettings) state.collection = r.collection;
    state.failures = 0;
    PlanNext(calendar, state.settings.interval);
  }
  if (sameSettings) Tell(r, state.told);
  state.told = false;
  if (state.again) {
    const bool tell = state.againTold;
    state.again = state.againTold = false;
    Begin(calendar, tell);
  }
}

bool CalendarSyncOn() { return state.settings.On(); }

void StopCalendarSync(HWND calendar) {
  stopping = true;
  KillTimer(calendar, kSyncTimer);
  KillTimer(calendar, kSyncDelayTimer);
  state.delayed = false;
  state.again = false;
}

void WaitForSyncEnd(DWORD milliseconds) {
  DWORD got = WAIT_OBJECT_0;
  if (state.worker != nullptr) got = WaitForSingleObject(state.worker, milliseconds);
  // A file being replaced is waited for: the replace is short.
  for (DWORD waited = 0; got == WAIT_TIMEOUT && writing > 0 && waited < kWriteWait; waited += 100)
    got = WaitForSingleObject(state.worker, 100);
  if (got != WAIT_OBJECT_0) return;
  if (state.worker != nullptr) CloseHandle(state.worker);
  state.worker = nullptr;
  // The next calendar of the family takes the sync over.
  if (state.held) ReleaseMutex(state.mutex);
  state.held = false;
}

}  // namespace mirt
