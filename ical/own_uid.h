// The UIDs of Mirt95's own export, read back: a calendar fact (holiday, rokuyou and lunar
// date, day off, term, 雑節, moon) or an entry named by its kind, the day it stands on in
// its file and its place within that day. An import knows these events as what they came
// from, not as new ones.
#ifndef MIRT_ICAL_OWN_UID_H
#define MIRT_ICAL_OWN_UID_H

#include <string>
#include <string_view>

#include "engine/base/file_store.h"
#include "family/sections_layout.h"
#include "schedule/file_names.h"

namespace mirt::ical {

// Every UID of the export ends so.
inline constexpr char kUidDomain[] = "@mirt95";

enum class OwnUidKind { None, Fact, Entry };

struct OwnUid {
  OwnUidKind kind = OwnUidKind::None;
  ScheduleFamily family = FAMILY_ONE_OFF;
  int year = 0, month = 0;  // the file's (one-off, moved: the month it falls in; yearly, birthday: month)
  int number = 0;           // the day line's number: day of the month, or weekday
  int place = 0;            // the n-th entry line of that day, or the n-th person
};

// What a UID of the export names; kind None for any other UID.
OwnUid ReadOwnUid(std::string_view uid);

// Whether the entry an own UID names stands in the files of `path` (its day holds that
// many entry lines, or persons); a file that cannot be read holds none.
bool OwnEntryStands(const OwnUid& own, const PathSection& path, FileStore& store);

}  // namespace mirt::ical

#endif
