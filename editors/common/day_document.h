// What both editors edit: a date's blocks in one file, with the blocks' bytes as they were
// loaded or last saved (to find another program's change at the next save).
#ifndef MIRT_EDITORS_COMMON_DAY_DOCUMENT_H
#define MIRT_EDITORS_COMMON_DAY_DOCUMENT_H

#include <string>

#include "family/sections_layout.h"

namespace mirt::editors {

class DayDocument {
 public:
  virtual ~DayDocument() = default;

  const DateRecord& Date() const { return date_; }
  const std::string& Path() const { return path_; }
  // The window title the calendar looks for (Shift-JIS).
  virtual std::string Title() const = 0;

  // Moves to another date: the file and blocks follow; nothing is loaded yet.
  void MoveTo(const DateRecord& date);
  // Reads the blocks from the file; false with the system's reason when it cannot be read
  // (nothing is shown then).
  bool Load(std::string& reason);
  // Takes the blocks from bytes already read (after a conflict).
  virtual void LoadFrom(const std::string& fileBytes) = 0;

 protected:
  explicit DayDocument(const SharedViews& views) : views_(views) {}
  virtual std::string FileFor(const DateRecord& date) const = 0;
  virtual void Clear() = 0;

  const SharedViews& views_;
  DateRecord date_{};
  std::string path_;
  std::string loaded_;
};

}  // namespace mirt::editors

#endif
