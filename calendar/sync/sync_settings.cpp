// The [sync] rows read through the system's profile functions; the texts, Shift-JIS as the
// customiser writes them, in UTF-8.
#include "calendar/sync/sync_settings.h"

#include <vector>

#include "engine/base/profile.h"
#include "family/setting_table.h"
#include "family/win32/wide_text.h"

namespace mirt {

namespace {

std::string TextOf(const char* file, SettingName name) {
  const SettingRow& row = SettingRowOf(SettingFile::Calendar, {name});
  // One char more than the size passed on, and all zero, so the text stays terminated even if the
  // read fills the buffer or writes nothing.
  std::vector<char> text(static_cast<std::size_t>(row.buffer) + 1, '\0');
  SystemProfileStore().ReadString(file, row.section.c_str(), row.key.c_str(), row.fallback.c_str(),
                                  text.data(), row.buffer);
  // Goes by way of UTF-16, as the two helpers each convert one side.
  return Utf8FromWide(WideFromSjis(text.data()));
}

int NumberOf(const char* file, SettingName name) {
  return ReadSettingNumber(SystemProfileStore(), file, SettingRowOf(SettingFile::Calendar, {name}));
}

}  // namespace

// OnSyncReload compares the result with the settings in use, field by field, so a change of the
// interval or the birthdays alone also counts as new settings.
SyncSettings ReadSyncSettings(const char* calendarIni) {
  SyncSettings s;
  s.url = TextOf(calendarIni, SettingName::SyncUrl);
  s.user = TextOf(calendarIni, SettingName::SyncUser);
  s.calendar = TextOf(calendarIni, SettingName::SyncCalendar);
  s.interval = NumberOf(calendarIni, SettingName::SyncInterval);
  // Reduced to a bool, so a change from 1 to 2 in the file doesn't count as a change.
  s.birthdays = NumberOf(calendarIni, SettingName::SyncBirthdays) != 0;
  return s;
}

}  // namespace mirt
