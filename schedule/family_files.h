// The files of the seven families as the reminder scan and the list read them day after
// day: each file is read once and kept while it is the family's current one (the twelve
// yearly and birthday files stay for the whole scan).
#ifndef MIRT_SCHEDULE_FAMILY_FILES_H
#define MIRT_SCHEDULE_FAMILY_FILES_H

#include <string>
#include <vector>

#include "family/sections_layout.h"
#include "schedule/day_blocks.h"
#include "schedule/file_names.h"

namespace mirt {

// One file's bytes with its day blocks, and for each key 0..31 the first block whose
// number is at least that key (blocks.size() when there is none).
struct FamilyFile {
  std::string bytes;
  std::vector<IndexedBlock> blocks;
  std::size_t firstAtLeast[32] = {};
};

class FamilyFiles {
 public:
  explicit FamilyFiles(const PathSection& path) : path_(path) {}

  // The family's file for a day of (year, month); null when the file cannot be opened.
  // Valid until the next call for the same family.
  const FamilyFile* Get(ScheduleFamily family, int year, int month);

 private:
  struct Slot {
    bool loaded = false;
    bool present = false;
    int keyYear = 0, keyMonth = 0;  // what the name depends on
    std::string name;
    FamilyFile file;
  };
  Slot& SlotFor(ScheduleFamily family, int month);

  const PathSection& path_;
  Slot slots_[FAMILY_BIRTHDAY + 1];
  Slot yearly_[12];
  Slot birthdays_[12];
};

}  // namespace mirt

#endif
