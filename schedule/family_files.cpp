// Reading each family's current file once.
#include "schedule/family_files.h"

#include "schedule/line_reader.h"

namespace mirt {

const std::string* FamilyFiles::Get(ScheduleFamily family, int year, int month) {
  Slot& slot = slots_[family];
  std::string name = FamilyFileName(path_, family, year, month);
  if (!slot.loaded || name != slot.name) {
    slot.loaded = true;
    slot.name = std::move(name);
    slot.present = !slot.name.empty() && ReadWholeFile(slot.name, slot.bytes);
  }
  return slot.present ? &slot.bytes : nullptr;
}

}  // namespace mirt
