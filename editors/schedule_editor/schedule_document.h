// What a schedule editor edits: one day block of the file of its kind, for its date.
#ifndef MIRT_EDITORS_SCHEDULE_EDITOR_SCHEDULE_DOCUMENT_H
#define MIRT_EDITORS_SCHEDULE_EDITOR_SCHEDULE_DOCUMENT_H

#include <string>
#include <vector>

#include "editors/common/day_document.h"
#include "schedule/block_lines.h"
#include "schedule/block_save.h"

namespace mirt::editors {

class ScheduleDocument : public DayDocument {
 public:
  ScheduleDocument(const SharedViews& views, int kind, const DateRecord& date);

  int Kind() const { return kind_; }
  std::string Title() const override;
  void LoadFrom(const std::string& fileBytes) override;
  // The block's lines as read and as they show.
  const ScheduleDayText& Day() const { return day_; }

  BlockSaveRequest SaveRequest(const std::vector<PlannedLine>& plan) const;
  // After a save: the block as the file holds it now.
  void Saved(const std::string& selected) { LoadFrom(selected); }

 private:
  std::string FileFor(const DateRecord& date) const override;
  void Clear() override { day_ = {}; }

  int kind_;
  ScheduleDayText day_;
};

}  // namespace mirt::editors

#endif
