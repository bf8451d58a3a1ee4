// The birthday tune through the multimedia command strings, and the tune the list's
// rebuild is given: the player with its memory in listIni.
#ifndef MIRT_CALENDAR_LIST_TUNE_PLAYER_H
#define MIRT_CALENDAR_LIST_TUNE_PLAYER_H

#include "list/birthday_tune.h"

namespace mirt {

// Opens, plays to its end and closes the tune file. Without a sound device, or with a
// file that is not a tune, the commands fail and nothing is reported.
void PlayBirthdayTune(const char* tunePath);
// The tune of the list window: PlayBirthdayTune, memory through the system's profile.
const BirthdayTune& ListBirthdayTune();

}  // namespace mirt

#endif
