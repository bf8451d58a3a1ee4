// Day block offsets and the rewrite of a selection of blocks.
#include "schedule/block_spans.h"

#include "schedule/line_reader.h"

namespace mirt {

// Cuts a file into day blocks and rebuilds it with some of them replaced. SpanDayBlocks finds the
// offsets, a Select function turns them into block indexes and an insertion point, and
// ReplaceSelection copies all other bytes through unchanged. Spans and selections hold only for
// the bytes they were made from, so a rewritten text must be spanned again. Lines before the first
// day line belong to no block.
BlockSpans SpanDayBlocks(std::string_view bytes) {
  BlockSpans spans;
  LineReader lines(bytes);
  std::string_view line;
  std::size_t lineStart = 0;
  while (lines.ReadListLine(line)) {
    const std::size_t lineEnd = lines.Consumed();
    DayLine day = ReadDayLine(line);
    if (day.isDayLine) {
      if (!spans.blocks.empty()) spans.blocks.back().end = lineStart;
      spans.blocks.push_back({day, lineStart, lineEnd, lineEnd});
    }
    lineStart = lineEnd;
  }
  spans.dataEnd = lineStart;
  if (!spans.blocks.empty()) spans.blocks.back().end = spans.dataEnd;
  return spans;
}

// The insertion point is the first block numbered at least number, and the search goes on from
// there. With blocks 3, 7, 5 and number 5 it is the start of 7, while the selected block is the
// later 5.
BlockSelection SelectScheduleBlock(const BlockSpans& spans, int number) {
  BlockSelection selection{{}, spans.dataEnd};
  std::size_t i = 0;
  while (i < spans.blocks.size() && spans.blocks[i].day.number < number) ++i;
  if (i == spans.blocks.size()) return selection;
  selection.insertAt = spans.blocks[i].begin;
  for (; i < spans.blocks.size(); ++i) {
    if (spans.blocks[i].day.number != number) continue;
    selection.blocks.push_back(i);
    break;
  }
  return selection;
}

// Takes every block of the day up to the first larger number. Blocks 3, 5, 4, 5, 8 with day 5 give
// both 5s: the 4 between them is passed over and the 8 ends the search.
BlockSelection SelectBirthdayBlocks(const BlockSpans& spans, int day) {
  BlockSelection selection{{}, spans.dataEnd};
  std::size_t i = 0;
  while (i < spans.blocks.size() && spans.blocks[i].day.number < day) ++i;
  if (i < spans.blocks.size()) selection.insertAt = spans.blocks[i].begin;
  for (; i < spans.blocks.size(); ++i) {
    const int n = spans.blocks[i].day.number;
    if (n > day) break;
    if (n == day) selection.blocks.push_back(i);
  }
  return selection;
}

std::string SelectedBytes(std::string_view bytes, const BlockSpans& spans,
                          const BlockSelection& selection) {
  std::string out;
  for (std::size_t i : selection.blocks) {
    const BlockSpan& block = spans.blocks[i];
    out.append(bytes.substr(block.begin, block.end - block.begin));
  }
  return out;
}

// The selected blocks must be in rising order and none may begin before insertAt, as the copying
// only moves forward.
std::string ReplaceSelection(std::string_view bytes, const BlockSpans& spans,
                             const BlockSelection& selection, std::string_view replacement,
                             std::string_view lineEnd) {
  const std::size_t at = selection.insertAt;
  std::string out;
  out.reserve(bytes.size() + replacement.size() + 2);
  std::size_t copied = 0;
  bool endOwed = false;  // the replacement ended without a line end
  auto copyUpTo = [&](std::size_t to) {
    if (to <= copied) return;
    // The owed line end is written only once more bytes follow, so a replacement at the end of the
    // file stays unterminated.
    if (endOwed) out += lineEnd;
    endOwed = false;
    out.append(bytes.substr(copied, to - copied));
    copied = to;
  };
  copyUpTo(at);
  if (!replacement.empty() && at > 0 && bytes[at - 1] != '\n') out += lineEnd;
  out.append(replacement);
  endOwed = !replacement.empty() && replacement.back() != '\n';
  for (std::size_t i : selection.blocks) {
    copyUpTo(spans.blocks[i].begin);
    // Moving copied past the block without appending is what drops the old text.
    copied = spans.blocks[i].end;
  }
  copyUpTo(bytes.size());
  return out;
}

std::vector<std::string> BlockEntryLines(std::string_view bytes, const BlockSpan& span) {
  std::vector<std::string> entries;
  LineReader lines(bytes.substr(span.entriesAt, span.end - span.entriesAt));
  std::string_view line;
  while (lines.ReadListLine(line)) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    entries.emplace_back(line);
  }
  return entries;
}

}  // namespace mirt
