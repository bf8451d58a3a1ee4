// The files of the seven families as the reminder scan and the list read them day after
// day: each family's current file is read once and kept while its name stays the same.
#ifndef MIRT_SCHEDULE_FAMILY_FILES_H
#define MIRT_SCHEDULE_FAMILY_FILES_H

#include <string>

#include "app/sections_layout.h"
#include "schedule/file_names.h"

namespace mirt {

class FamilyFiles {
 public:
  explicit FamilyFiles(const PathSection& path) : path_(path) {}

  // The bytes of the family's file for a day of (year, month); null when the file
  // cannot be opened. Valid until the next call for the same family.
  const std::string* Get(ScheduleFamily family, int year, int month);

 private:
  struct Slot {
    bool loaded = false;
    bool present = false;
    std::string name;
    std::string bytes;
  };
  const PathSection& path_;
  Slot slots_[FAMILY_BIRTHDAY + 1];
};

}  // namespace mirt

#endif
