// The birthday tune: played at most once per calendar day, remembered as "birth" of
// [date] in the list's settings file.
#ifndef MIRT_LIST_BIRTHDAY_TUNE_H
#define MIRT_LIST_BIRTHDAY_TUNE_H

#include <functional>

#include "engine/base/profile.h"
#include "family/sections_layout.h"

namespace mirt {

struct BirthdayTune {
  ProfileStore* memory = nullptr;  // holds "birth" of [date] in listIni
  // Plays the tune file and returns when it has ended (failures are silent).
  std::function<void(const char* tunePath)> play;
};

// Plays the tune for a birthday on (year, month, day) unless "birth" already holds that
// date as "%04d%02d%02d", then writes the date there.
void CheckBirthdayTune(const SharedViews& views, const BirthdayTune& tune, int year, int month,
                       int day);

}  // namespace mirt

#endif
