// Reading the list range settings.
#include "schedule/range_settings.h"

#include <string>

#include "schedule/file_names.h"

namespace mirt {

// Fetches three [ovl] values through text buffers, turning pred and aftd into numbers at once but
// leaving range as text, which FillOvlSection parses when it copies the settings into the section.
RangeSettings ReadRangeSettings(const ProfileStore& profile, const PathSection& path) {
  const std::string listIni(SlotText(path.listIni));
  RangeSettings settings;
  char pred[kRangeSettingBuffer] = "0", aftd[kRangeSettingBuffer] = "0";
  profile.ReadString(listIni.c_str(), "ovl", "range", "0", settings.range, kRangeSettingBuffer);
  profile.ReadString(listIni.c_str(), "ovl", "pred", "0", pred, kRangeSettingBuffer);
  profile.ReadString(listIni.c_str(), "ovl", "aftd", "0", aftd, kRangeSettingBuffer);
  settings.pred = ParseDecimal(pred);
  settings.aftd = ParseDecimal(aftd);
  return settings;
}

// Writes just these three fields; whatever else ovl holds is left as it was.
void FillOvlSection(const RangeSettings& settings, OvlSection& ovl) {
  ovl.range = ParseDecimal(settings.range);
  ovl.pred = settings.pred;
  ovl.aftd = settings.aftd;
}

}  // namespace mirt
