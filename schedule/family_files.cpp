// Reading each family's current file once.
#include "schedule/family_files.h"

#include "engine/base/file_read.h"
#include "schedule/line_reader.h"

namespace mirt {
namespace {

// Loads family files on demand and indexes their day blocks for quick lookup by number. Get picks
// a slot, compares its key and rereads only when the file name changes; IndexFirstBlocks then
// fills firstAtLeast in one pass. With blocks numbered 5, 3, 10, keys 0 to 5 give index 0, keys 6
// to 10 give 2, and the rest give 3.
void IndexFirstBlocks(FamilyFile& file) {
  constexpr int kKeys = sizeof file.firstAtLeast / sizeof file.firstAtLeast[0];
  int key = 0;
  for (std::size_t i = 0; i < file.blocks.size() && key < kKeys; ++i) {
    while (key < kKeys && key <= file.blocks[i].day.number) file.firstAtLeast[key++] = i;
  }
  while (key < kKeys) file.firstAtLeast[key++] = file.blocks.size();
}

}  // namespace

FamilyFiles::Slot& FamilyFiles::SlotFor(ScheduleFamily family, int month) {
  if (month >= 1 && month <= 12) {
    if (family == FAMILY_YEARLY) return yearly_[month - 1];
    if (family == FAMILY_BIRTHDAY) return birthdays_[month - 1];
  }
  return slots_[family];
}

const FamilyFile* FamilyFiles::Get(ScheduleFamily family, int year, int month) {
  Slot& slot = SlotFor(family, month);
  // Parts the name does not depend on become 0, so moving to another month or year does not miss
  // the slot needlessly.
  const int keyYear = family == FAMILY_ONE_OFF ? year : 0;
  const int keyMonth = FamilyFileChangesWithMonth(family) ? month : 0;
  if (slot.loaded && slot.keyYear == keyYear && slot.keyMonth == keyMonth)
    return slot.present ? &slot.file : nullptr;
  std::string name = FamilyFileName(path_, family, year, month);
  slot.keyYear = keyYear;
  slot.keyMonth = keyMonth;
  if (!slot.loaded || name != slot.name) {
    slot.loaded = true;
    slot.name = std::move(name);
    // A failed read is remembered too, so a missing file is not tried again for each day.
    slot.present = !slot.name.empty() && ReadWholeFile(slot.name, slot.file.bytes);
    slot.file.blocks = slot.present ? IndexDayBlocks(slot.file.bytes) : std::vector<IndexedBlock>{};
    IndexFirstBlocks(slot.file);
  }
  return slot.present ? &slot.file : nullptr;
}

}  // namespace mirt
