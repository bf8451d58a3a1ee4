// The list range settings of [ovl] in the list's settings file: "range", "pred" and
// "aftd", each read through an 8-byte buffer with the default "0".
#ifndef MIRT_SCHEDULE_RANGE_SETTINGS_H
#define MIRT_SCHEDULE_RANGE_SETTINGS_H

#include "engine/base/profile.h"
#include "family/sections_layout.h"

namespace mirt {

constexpr int kRangeSettingBuffer = 8;

struct RangeSettings {
  char range[kRangeSettingBuffer] = "0";  // the text: the reminder scan reads its first character
  int pred = 0;
  int aftd = 0;
};

RangeSettings ReadRangeSettings(const ProfileStore& profile, const PathSection& path);

// The Ovl section as the list window fills it: the three values as decimal numbers.
void FillOvlSection(const RangeSettings& settings, OvlSection& ovl);

}  // namespace mirt

#endif
