// What a schedule editor edits: one day block of the file of its kind, for its date.
#ifndef MIRT_EDITORS_SCHEDULE_EDITOR_SCHEDULE_DOCUMENT_H
#define MIRT_EDITORS_SCHEDULE_EDITOR_SCHEDULE_DOCUMENT_H

#include <string>
#include <vector>

#include "editors/common/day_document.h"
#include "schedule/block_save.h"

namespace mirt::editors {

class ScheduleDocument : public DayDocument {
 public:
  ScheduleDocument(const SharedViews& views, int kind, const DateRecord& date);

  int Kind() const { return kind_; }
  std::string Title() const override;
  void LoadFrom(const std::string& fileBytes) override;
  const std::vector<std::string>& Entries() const { return entries_; }

  BlockSaveRequest SaveRequest(const std::vector<std::string>& lines) const;
  // After a save: the lines are what the file holds now.
  void Saved(const std::vector<std::string>& lines, std::string selected);

 private:
  std::string FileFor(const DateRecord& date) const override;
  void Clear() override { entries_.clear(); }

  int kind_;
  std::vector<std::string> entries_;
};

}  // namespace mirt::editors

#endif
