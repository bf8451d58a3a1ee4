// Loading and saving the birthday editor's persons.
#include "editors/birthday_editor/birthday_document.h"

#include "schedule/block_lines.h"
#include "schedule/file_names.h"

namespace mirt::editors {

// Turns one day's blocks of a month's birthday file into an editable list of persons and back.
// LoadFrom keeps both the parsed persons and the bytes they came from; SaveRequest passes those
// bytes on with functions that select the day's blocks and build their new text. After a save,
// Saved loads the written blocks again, which also clears the changed mark.
BirthdayDocument::BirthdayDocument(const SharedViews& views, const DateRecord& date)
    : DayDocument(views) {
  MoveTo(date);
}

std::string BirthdayDocument::Title() const {
  char title[80] = "";
  BuildBirthdayEditorTitle(&date_, title, sizeof title, views_.mirt->localeFlag,
                           &views_.dateTp->listFormats.codes[0][0]);
  return title;
}

std::string BirthdayDocument::FileFor(const DateRecord& date) const {
  return FamilyFileName(*views_.path, FAMILY_BIRTHDAY, date.year, date.month);
}

void BirthdayDocument::Clear() {
  persons_.clear();
  changed_ = false;
}

void BirthdayDocument::LoadFrom(const std::string& bytes) {
  const BlockSpans spans = SpanDayBlocks(bytes);
  const BlockSelection selection = SelectBirthdayBlocks(spans, date_.day);
  loaded_ = SelectedBytes(bytes, spans, selection);
  persons_ = ReadBirthdayPersons(bytes, spans, selection);
  changed_ = false;
}

BlockSaveRequest BirthdayDocument::SaveRequest() const {
  BlockSaveRequest request;
  request.path = path_;
  const int day = date_.day;
  request.select = [day](const BlockSpans& spans) { return SelectBirthdayBlocks(spans, day); };
  // The persons are copied into the function, so later edits to the list don't alter a request
  // already made. New lines take the line ending of the file's bytes.
  request.text = [day, persons = persons_](std::string_view bytes, const BlockSpans&,
                                           const BlockSelection&) {
    return BirthdayBlocksText(day, persons, FileLineEnd(bytes));
  };
  request.loaded = loaded_;
  return request;
}

void BirthdayDocument::Saved(const std::string& selected) {
  // The selection holds only this day's blocks: read them back as they now stand.
  LoadFrom(selected);
}

}  // namespace mirt::editors
