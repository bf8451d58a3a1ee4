// The once-a-day birthday tune.
#include "family/slot_text.h"
#include "list/birthday_tune.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace mirt {

// Compares the date with the one stored in the list's settings file and, when they differ, plays
// the tune if a player is set and stores the date. The write follows the play and happens also
// without a player, so later calls that day return early.
void CheckBirthdayTune(const SharedViews& views, const BirthdayTune& tune, int year, int month,
                       int day) {
  if (tune.memory == nullptr) return;
  char date[40];
  std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
  const std::string listIni(SlotText(views.path->listIni));
  char remembered[10] = " ";
  tune.memory->ReadString(listIni.c_str(), "date", "birth", " ", remembered, sizeof remembered);
  if (std::strncmp(remembered, date, 8) == 0) return;
  if (tune.play) {
    const std::string tunePath(SlotText(views.env->birthdayTune));
    tune.play(tunePath.c_str());
  }
  tune.memory->WriteString(listIni.c_str(), "date", "birth", date);
}

}  // namespace mirt
