// Birthdays as the sync sends them when the user asks for it: each person of the birthday
// files one yearly all-day event (from the day of birth when its year is known), its UID
// by the export's rule (month, day, the person's place in the day). They go one way: the
// birthday files are never written by a sync.
#ifndef MIRT_SYNC_BIRTHDAY_EVENTS_H
#define MIRT_SYNC_BIRTHDAY_EVENTS_H

#include <string>
#include <string_view>
#include <vector>

#include "family/sections_layout.h"
#include "engine/base/file_store.h"

namespace mirt::sync {

struct LocalBirthday {
  int month = 0, day = 0;
  int place = 0;      // 1 for the first person of the day
  int birthYear = 0;  // 0 unknown
  std::string name;   // Shift-JIS, as the file holds it
};

// The persons of the twelve birthday files; false with a problem when one cannot be read.
bool ReadBirthdays(const PathSection& path, FileStore& store, std::vector<LocalBirthday>& out,
                   std::string& problem);

std::string BirthdayUid(const LocalBirthday& birthday);
bool IsBirthdayUid(std::string_view uid);

std::string BirthdayBodyOf(const LocalBirthday& birthday, std::string_view stamp);

}  // namespace mirt::sync

#endif
