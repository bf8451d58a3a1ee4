// Reading the list range settings.
#include "schedule/range_settings.h"

#include <string>

#include "family/setting_table.h"
#include "schedule/file_names.h"

namespace mirt {

// Reads the three list range settings as text, with section, key and fallback taken from the
// settings table. The range stays text in RangeSettings, while pred and aftd are parsed at once;
// FillOvlSection turns the range into a number when it fills the section.
RangeSettings ReadRangeSettings(const ProfileStore& profile, const PathSection& path) {
  const std::string listIni(SlotText(path.listIni));
  RangeSettings settings;
  char pred[kRangeSettingBuffer] = "0", aftd[kRangeSettingBuffer] = "0";
  struct Read {
    SettingName name;
    char* text;
  } reads[] = {{SettingName::ListRange, settings.range},
               {SettingName::ListDaysBefore, pred},
               {SettingName::ListDaysAfter, aftd}};
  for (const Read& r : reads) {
    const SettingRow& row = SettingRowOf(SettingFile::List, {r.name});
    profile.ReadString(listIni.c_str(), row.section.c_str(), row.key.c_str(), row.fallback.c_str(),
                       r.text, kRangeSettingBuffer);
  }
  // The loop wrote into these buffers through the pointers in reads, so parsing must come after
  // it.
  settings.pred = ParseDecimal(pred);
  settings.aftd = ParseDecimal(aftd);
  return settings;
}

void FillOvlSection(const RangeSettings& settings, OvlSection& ovl) {
  ovl.range = ParseDecimal(settings.range);
  ovl.pred = settings.pred;
  ovl.aftd = settings.aftd;
}

}  // namespace mirt
