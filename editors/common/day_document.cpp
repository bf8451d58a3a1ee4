// Moving and loading an editor's day.
#include "editors/common/day_document.h"

#include "family/win32/family_file_store.h"

namespace mirt::editors {

void DayDocument::MoveTo(const DateRecord& date) {
  date_ = date;
  path_ = FileFor(date);
  // The old date's bytes go too, since a save compares the file with them.
  loaded_.clear();
  Clear();
}

bool DayDocument::Load(std::string& reason) {
  std::string bytes;
  const bool read = FamilyFileStore().Read(path_, bytes, reason);
  // A failed read loads as an empty file, so ShowDay can still show the day.
  LoadFrom(read ? bytes : std::string());
  return read;
}

}  // namespace mirt::editors
