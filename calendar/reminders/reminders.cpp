// Planning, waking and telling: the reminding calendar's part.
#include "calendar/reminders/reminders.h"

#include <process.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/base/app_globals.h"
#include "calendar/list/tune_player.h"
#include "calendar/reminders/reminder_notice.h"
#include "calendar/reminders/reminder_store.h"
#include "engine/base/civil.h"
#include "engine/base/local_clock.h"
#include "engine/base/profile.h"
#include "family/setting_table.h"
#include "family/slot_text.h"
#include "family/win32/family_mutex.h"
#include "reminders/reminder_plan.h"

namespace mirt {
namespace {

constexpr wchar_t kReminderMutex[] = L"Mirt95Reminders";
// A plan looks a day ahead; made again after an hour, or when the clock jumps.
constexpr std::int64_t kPlanLife = 60;

struct Reminding {
  HANDLE mutex = nullptr;
  bool held = false;
  int lead = 0;
  bool planned = false;
  std::int64_t plannedAt = 0;
  std::vector<Reminder> plan;
};
Reminding state;

// Only one calendar reminds: the one holding the mutex. A calendar started later takes it
// over when the first one ends (an abandoned mutex is taken as well).
bool IsTheReminder() { return TakeFamilyRole(kReminderMutex, state.mutex, state.held); }

void ReadLead() {
  const SettingRow& row = SettingRowOf(SettingFile::Calendar, {SettingName::ReminderLead});
  state.lead = ReadSettingNumber(SystemProfileStore(), Globals().views.path->calendarIni, row);
}

unsigned __stdcall PlayTune(void* path) {
  std::string* tune = static_cast<std::string*>(path);
  PlayBirthdayTune(tune->c_str());
  delete tune;
  return 0;
}

// The tune of the Env section, on a thread of its own: the calendar never waits for it.
void PlayNoticeTune() {
  const EnvSection& env = *Globals().views.env;
  if (!env.midi) return;
  auto* tune = new std::string(SlotText(env.birthdayTune));
  const uintptr_t thread = _beginthreadex(nullptr, 0, PlayTune, tune, 0, nullptr);
  if (thread == 0) delete tune;
  else CloseHandle(reinterpret_cast<HANDLE>(thread));
}

// The next wake: the next minute's start, or a second under the test clock.
void SetWake(HWND calendar) {
  UINT ms = 1000;
  if (!TestClockSet()) {
    const LocalTime now = LocalTimeNow();
    ms = static_cast<UINT>((60 - now.second) * 1000 + 100);
  }
  SetTimer(calendar, kReminderTimer, ms, nullptr);
}

void Check(HWND calendar);

void MarkShown(HWND calendar, const std::vector<Reminder>& shown, std::int64_t until) {
  std::vector<ReminderMark> marks = LoadReminderMarks();
  for (const Reminder& r : shown) MarkReminder(marks, r, until);
  const LocalTime now = LocalTimeNow();
  SaveReminderMarks(marks, DaysFromCivil(now.date.year, now.date.month, now.date.day));
  Check(calendar);
}

void Check(HWND calendar) {
  if (state.lead <= 0) {
    KillTimer(calendar, kReminderTimer);
    return;
  }
  SetWake(calendar);
  if (!IsTheReminder()) return;
  const std::int64_t now = MinuteCount(LocalTimeNow());
  if (!state.planned || now < state.plannedAt || now - state.plannedAt >= kPlanLife) {
    state.plan = PlanReminders(Globals().views, now, state.lead);
    state.planned = true;
    state.plannedAt = now;
  }
  const std::vector<DueReminder> due = DueReminders(state.plan, LoadReminderMarks(), now);
  if (due.empty()) return;
  if (ShowReminderNotice(calendar, due, {MarkShown})) PlayNoticeTune();
}

}  // namespace

void StartReminders(HWND calendar) {
  ReadLead();
  Check(calendar);
}

void RereadReminders(HWND calendar) {
  ReadLead();
  state.planned = false;
  Check(calendar);
}

void OnReminderTimer(HWND calendar) { Check(calendar); }

void StopReminders(HWND calendar) {
  KillTimer(calendar, kReminderTimer);
  DropReminderNotice();
  if (state.held) ReleaseMutex(state.mutex);
  if (state.mutex) CloseHandle(state.mutex);
  state = Reminding{};
}

}  // namespace mirt
