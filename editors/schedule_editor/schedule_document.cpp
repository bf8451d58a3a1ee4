// Loading and saving the schedule editor's day block.
#include "editors/schedule_editor/schedule_document.h"

#include "schedule/editor_blocks.h"
#include "schedule/editor_target.h"

namespace mirt::editors {

ScheduleDocument::ScheduleDocument(const SharedViews& views, int kind, const DateRecord& date)
    : DayDocument(views), kind_(kind) {
  MoveTo(date);
}

std::string ScheduleDocument::Title() const {
  char title[80] = "";
  BuildScheduleEditorTitle(&date_, title, sizeof title, kind_, views_.mirt->localeFlag,
                           &views_.dateTp->listFormats.codes[0][0]);
  return title;
}

std::string ScheduleDocument::FileFor(const DateRecord& date) const {
  return EditorFileName(*views_.path, kind_, date);
}

void ScheduleDocument::LoadFrom(const std::string& bytes) {
  const BlockSpans spans = SpanDayBlocks(bytes);
  const BlockSelection selection = SelectScheduleBlock(spans, EditorBlockNumber(kind_, date_));
  loaded_ = SelectedBytes(bytes, spans, selection);
  entries_.clear();
  if (!selection.blocks.empty()) entries_ = BlockEntryLines(bytes, spans.blocks[selection.blocks[0]]);
}

BlockSaveRequest ScheduleDocument::SaveRequest(const std::vector<std::string>& lines) const {
  BlockSaveRequest request;
  request.path = path_;
  const int number = EditorBlockNumber(kind_, date_);
  request.select = [number](const BlockSpans& spans) { return SelectScheduleBlock(spans, number); };
  request.text = [number, lines](std::string_view bytes, const BlockSpans& spans,
                                 const BlockSelection& selection) {
    return ScheduleBlockText(SelectedDayLine(bytes, spans, selection, number), lines);
  };
  request.loaded = loaded_;
  return request;
}

void ScheduleDocument::Saved(const std::vector<std::string>& lines, std::string selected) {
  entries_ = lines;
  loaded_ = std::move(selected);
}

}  // namespace mirt::editors
