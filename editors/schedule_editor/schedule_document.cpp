// Loading and saving the schedule editor's day block.
#include "editors/schedule_editor/schedule_document.h"

#include "editors/common/shown_wide.h"
#include "schedule/editor_target.h"

namespace mirt::editors {

// Ties one day block of a schedule file to the editor. LoadFrom keeps the block twice, as raw
// bytes and as decoded lines; SaveRequest hands the raw bytes back so the save can tell whether
// the block on disk has changed since.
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
  const int number = EditorBlockNumber(kind_, date_);
  const BlockSpans spans = SpanDayBlocks(bytes);
  // Must use the same selection as SaveRequest, or an unchanged file would look like a conflict.
  loaded_ = SelectedBytes(bytes, spans, SelectScheduleBlock(spans, number));
  day_ = ReadScheduleDay(bytes, number, SystemSjisDecoder);
}

BlockSaveRequest ScheduleDocument::SaveRequest(const std::vector<PlannedLine>& plan) const {
  BlockSaveRequest request;
  request.path = path_;
  const int number = EditorBlockNumber(kind_, date_);
  // Both callbacks capture by value, so the request does not depend on the document afterwards.
  // They run on the spans of the bytes they are given, not on positions remembered from loading.
  request.select = [number](const BlockSpans& spans) { return SelectScheduleBlock(spans, number); };
  request.text = [number, plan](std::string_view bytes, const BlockSpans& spans,
                                const BlockSelection& selection) {
    return PlannedBlockText(bytes, spans, selection, number, plan);
  };
  request.loaded = loaded_;
  return request;
}

}  // namespace mirt::editors
