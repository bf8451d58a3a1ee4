// What a birthday editor edits: the persons whose birthday is its date, the blocks of that
// day in the month's birthday file.
#ifndef MIRT_EDITORS_BIRTHDAY_EDITOR_BIRTHDAY_DOCUMENT_H
#define MIRT_EDITORS_BIRTHDAY_EDITOR_BIRTHDAY_DOCUMENT_H

#include <string>
#include <vector>

#include "editors/common/day_document.h"
#include "schedule/block_save.h"
#include "schedule/editor_blocks.h"

namespace mirt::editors {

class BirthdayDocument : public DayDocument {
 public:
  BirthdayDocument(const SharedViews& views, const DateRecord& date);

  std::string Title() const override;
  void LoadFrom(const std::string& fileBytes) override;

  std::vector<BirthdayPerson>& Persons() { return persons_; }
  bool Changed() const { return changed_; }
  void MarkChanged() { changed_ = true; }

  BlockSaveRequest SaveRequest() const;
  // After a save: the day's blocks as the file holds them now.
  void Saved(const std::string& selected);

 private:
  std::string FileFor(const DateRecord& date) const override;
  void Clear() override;

  std::vector<BirthdayPerson> persons_;
  bool changed_ = false;
};

}  // namespace mirt::editors

#endif
