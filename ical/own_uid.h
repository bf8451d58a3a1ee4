// The UIDs of Mirt95's own export, read back: a calendar fact (holiday, rokuyou and lunar
// date, day off, term, 雑節, moon) or an entry named by its kind, the day it stands on in
// its file and its place within that day. An import knows these events as what they came
// from, not as new ones.
#ifndef MIRT_ICAL_OWN_UID_H
#define MIRT_ICAL_OWN_UID_H

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/file_store.h"
#include "family/sections_layout.h"
#include "schedule/block_spans.h"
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

// Whether the entries own UIDs name stand in the files of `path` (the day holds that many
// entry lines, or persons); a file that cannot be read holds none. Each file is read and
// split into its day blocks once, however many UIDs name it.
class OwnEntries {
 public:
  OwnEntries(const PathSection& path, FileStore& store) : path_(path), store_(store) {}
  bool Stands(const OwnUid& own);

 private:
  struct File {
    std::string bytes;
    BlockSpans spans;
  };
  const PathSection& path_;
  FileStore& store_;
  std::unordered_map<std::string, File> files_;  // by name; "" bytes: none or unreadable
};

}  // namespace mirt::ical

#endif
