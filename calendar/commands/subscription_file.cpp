// The subscription file's settings, its one writer among the calendars, the export into it
// and the one box for a failure.
#include "calendar/commands/subscription_file.h"

#include <cstdlib>
#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "engine/base/civil.h"
#include "family/setting_table.h"
#include "family/slot_text.h"
#include "family/win32/tell_user.h"
#include "ical/export/ics_export.h"
#include "resources/text_ids.h"

namespace mirt {

namespace {

struct SubscriptionState {
  bool on = false;
  std::string file;      // in the ANSI code page, as Mirt.ini holds it
  bool due = false;      // a WM_SUBSCRIPTION_DUE is on its way
  bool failureTold = false;
  bool tooLong = false;  // the file's path does not fit a path: never written
  HANDLE writerMutex = nullptr;
  bool writerHeld = false;
};

SubscriptionState state;

constexpr int kPathProbe = 1024;

// Only one calendar writes: the one that holds this mutex. A calendar started later takes
// it over when the first one ends (an abandoned mutex is taken as well).
bool IsTheWriter() {
  if (state.writerMutex == nullptr)
    state.writerMutex = CreateMutexW(nullptr, FALSE, L"Mirt95SubscriptionWriter");
  if (state.writerMutex == nullptr) return false;
  const DWORD got = WaitForSingleObject(state.writerMutex, 0);
  if (got != WAIT_OBJECT_0 && got != WAIT_ABANDONED) return false;
  // Held by this thread already: the extra count is given back, ownership stays.
  if (state.writerHeld) ReleaseMutex(state.writerMutex);
  state.writerHeld = true;
  return true;
}

void ReadSettings() {
  const PathSection* path = Globals().views.path;
  // Read into more room than a path may take, as the [dir] paths are, so that a path too
  // long is refused whole instead of cut into another file's name.
  char text[kPathProbe] = "";
  const SettingRow& on = SettingRowOf(SettingFile::Calendar, {SettingName::Subscribe});
  GetPrivateProfileStringA(on.section.c_str(), on.key.c_str(), on.fallback.c_str(), text,
                           sizeof text, path->calendarIni);
  state.on = std::atoi(text) != 0;
  const SettingRow& name = SettingRowOf(SettingFile::Calendar, {SettingName::SubscribeFile});
  const DWORD length = GetPrivateProfileStringA(name.section.c_str(), name.key.c_str(),
                                                name.fallback.c_str(), text, sizeof text,
                                                path->calendarIni);
  std::string file = text;
  // A relative name is taken in the program folder, not in whatever folder is current.
  const bool absolute = file.size() >= 2 && (file[1] == ':' || (file[0] == '\\' && file[1] == '\\'));
  if (!file.empty() && !absolute) file = std::string(SlotText(path->programDir)) + "\\" + file;
  if (file != state.file) state.failureTold = false;
  state.file = file;
  state.tooLong = length >= sizeof text - 1 || file.size() >= MAX_PATH;
}

// That day of that year as a day count; 29 February is the 28th in a common year.
std::int64_t DayOf(std::int64_t year, int month, int day) {
  if (month == 2 && day == 29 && !IsLeapYear(year)) day = 28;
  return DaysFromCivil(year, month, day);
}

std::wstring AnsiToWide(const std::string& text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

void TellOnce(HWND owner, int textId, unsigned long code) {
  if (state.failureTold) return;
  // Set before the box: reloads that arrive while it shows write again but say nothing.
  state.failureTold = true;
  TellUser(owner, BoxKind::Error, LoadWideString(textId) + L"\r\n" + AnsiToWide(state.file),
           BoxOptions::SystemError(code));
}

}  // namespace

void PlanSubscriptionWrite(HWND window) {
  ReadSettings();
  if (!state.on || state.file.empty() || state.due) return;
  if (PostMessageW(window, WM_SUBSCRIPTION_DUE, 0, 0)) state.due = true;
}

void WriteSubscriptionFile(HWND owner) {
  state.due = false;
  if (!state.on || state.file.empty() || !IsTheWriter()) return;
  if (state.tooLong) {
    TellOnce(owner, IDS_SUBSCRIBE_TOO_LONG, 0);
    return;
  }
  const AppGlobals& g = Globals();
  const DateRecord& today = g.views.day->today;
  const std::int64_t firstYear = today.year - 1 < 1583 ? 1583 : today.year - 1;
  const std::int64_t lastYear = today.year + 2 > 9999 ? 9999 : today.year + 2;
  ical::IcsRequest request;
  request.daysOff = request.schedules = request.birthdays = true;
  const unsigned long code = ical::WriteIcsExportFile(
      state.file, g.views, request, DayOf(firstYear, today.month, today.day),
      DayOf(lastYear, today.month, today.day), nullptr);
  if (code != 0) {
    TellOnce(owner, IDS_SUBSCRIBE_FAILED, code);
    return;
  }
  state.failureTold = false;
}

}  // namespace mirt
