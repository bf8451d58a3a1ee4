// Reading a block's lines with their bytes, and planning the lines written back.
#include "schedule/block_lines.h"

#include <algorithm>
#include <cstdint>

#include "schedule/line_reader.h"

namespace mirt {
namespace {

// Above this many cells the middle of a changed block is not matched line by line: its
// lines are all written from the text (the same bytes for ordinary text).
constexpr std::size_t kMaxMatchCells = 4'000'000;

// Only CR LF or LF counts as a line end. A CR without LF stays in the bytes, so bytes followed by
// end always gives back raw exactly.
void SplitEnd(std::string_view raw, FileLine& line) {
  std::size_t endLength = 0;
  if (raw.size() >= 2 && raw.substr(raw.size() - 2) == "\r\n")
    endLength = 2;
  else if (!raw.empty() && raw.back() == '\n')
    endLength = 1;
  line.bytes.assign(raw.substr(0, raw.size() - endLength));
  line.end.assign(raw.substr(raw.size() - endLength));
}

}  // namespace

std::string NewScheduleDayLine(int number) { return ":" + std::to_string(number); }

// Needs begin <= end and begin within the bytes.
std::vector<FileLine> ReadFileLines(std::string_view bytes, std::size_t begin, std::size_t end) {
  std::vector<FileLine> lines;
  const std::string_view part = bytes.substr(begin, end - begin);
  LineReader reader(part);
  std::string_view piece;
  std::size_t start = 0;
  while (reader.ReadListLine(piece)) {
    // The piece only drives the loop; the line is cut out of the file by the reader's offsets, so
    // it holds the file's own bytes. Consumed counts from the start of part, not of the whole
    // file.
    const std::size_t stop = reader.Consumed();
    FileLine line;
    SplitEnd(part.substr(start, stop - start), line);
    // A piece without its line end before the end of the bytes is one the reader cut.
    line.cut = line.end.empty() && stop < part.size();
    lines.push_back(std::move(line));
    start = stop;
  }
  // What the reader left (a line of Ctrl-Z alone and what follows it) is not an entry.
  return lines;
}

std::vector<FileLine> BlockFileLines(std::string_view bytes, const BlockSpan& span) {
  return ReadFileLines(bytes, span.entriesAt, span.end);
}

// In a file with mixed ends the first one decides: "a\nb\r\n" gives "\n". The test for lf > 0
// keeps a file that begins with LF from being read before its start.
std::string_view FileLineEnd(std::string_view bytes) {
  const std::size_t lf = bytes.find('\n');
  if (lf == std::string_view::npos) return "\r\n";
  return lf > 0 && bytes[lf - 1] == '\r' ? "\r\n" : "\n";
}

// Equal lines at the head and then at the tail are paired first, which settles a typical small
// edit without a table; only the middle between them needs the subsequence search. The matched
// indexes always rise, so kept lines are never reordered.
std::vector<int> MatchUnchangedLines(const std::vector<std::u16string>& shown,
                                     const std::vector<std::u16string_view>& typed) {
  std::vector<int> match(typed.size(), -1);
  std::size_t head = 0;
  while (head < shown.size() && head < typed.size() && shown[head] == typed[head]) {
    match[head] = static_cast<int>(head);
    ++head;
  }
  std::size_t tail = 0;
  // Subtracting head keeps a line from being paired twice: with shown "a", "a" and typed "a", the
  // head takes the one typed line and the tail finds none left.
  while (tail < shown.size() - head && tail < typed.size() - head &&
         shown[shown.size() - 1 - tail] == typed[typed.size() - 1 - tail]) {
    match[typed.size() - 1 - tail] = static_cast<int>(shown.size() - 1 - tail);
    ++tail;
  }
  const std::size_t n = shown.size() - head - tail;
  const std::size_t m = typed.size() - head - tail;
  if (n == 0 || m == 0 || n * m > kMaxMatchCells) return match;
  // The longest common subsequence of the middles, walked back from its table.
  std::vector<std::uint32_t> table((n + 1) * (m + 1), 0);
  // at(i, j) is the length of the longest match between the middles from shown line i and typed
  // line j on. The extra last row and column stay 0 for an exhausted side, so the table is filled
  // from the end backwards.
  auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return table[i * (m + 1) + j]; };
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      at(i, j) = shown[head + i] == typed[head + j] ? at(i + 1, j + 1) + 1
                                                    : std::max(at(i + 1, j), at(i, j + 1));
  // On a tie the shown line is skipped. With shown X, Y and typed Y, X both ways give 1, so Y
  // keeps its read line and X counts as new.
  for (std::size_t i = 0, j = 0; i < n && j < m;) {
    if (shown[head + i] == typed[head + j]) {
      match[head + j] = static_cast<int>(head + i);
      ++i;
      ++j;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  return match;
}

// read and shown must run in parallel, since an index matched in shown is used in read. A refusal
// leaves the plan empty, and an empty plan means removing the block, so the caller must check the
// result before writing the plan.
EntryRefusal PlanEntryLines(const std::vector<FileLine>& read,
                            const std::vector<std::u16string>& shown, std::u16string_view text,
                            bool spaceBeforeColon, std::vector<PlannedLine>& plan) {
  plan.clear();
  std::vector<std::u16string_view> typed = SplitEditText(text);
  std::vector<int> match = MatchUnchangedLines(shown, typed);
  // Empty lines that match a read line stop the trimming, so blank lines already at the end of the
  // block survive a save.
  while (!typed.empty() && typed.back().empty() && match.back() < 0) {
    typed.pop_back();
    match.pop_back();
  }
  for (std::size_t j = 0; j < typed.size(); ++j) {
    const int number = static_cast<int>(j + 1);
    PlannedLine line;
    if (match[j] >= 0) {
      const FileLine& kept = read[static_cast<std::size_t>(match[j])];
      line.bytes = kept.bytes;
      line.end = kept.end;
      const bool last = j + 1 == typed.size();
      if (kept.cut) {
        // The continuation must be the very next read line and the very next typed line. With
        // pieces 4 and 5 of one long line, editing 5 leaves 4 without its partner, and the refusal
        // names the line of piece 4.
        const bool joined = !last && match[j + 1] == match[j] + 1;
        if (!joined) {
          plan.clear();
          EntryRefusal refusal;
          refusal.problem = ENTRY_TOO_LONG;
          refusal.line = number;
          refusal.bytes = kept.bytes.size();
          return refusal;
        }
      } else if (kept.end.empty() && !last) {
        line.fileEnd = true;  // the file's last line, now followed by another
      }
    } else {
      EntryRefusal refusal = EncodeEntryLine(typed[j], number, spaceBeforeColon, line.bytes);
      if (refusal.problem != ENTRY_OK) {
        plan.clear();
        return refusal;
      }
      // A new line has no end of its own to keep, so it gets one even when it is the last line of
      // the text.
      line.fileEnd = true;
    }
    plan.push_back(std::move(line));
  }
  return {};
}

// The spans and the selection must come from these same bytes, because the day line is copied out
// by offset.
std::string PlannedBlockText(std::string_view bytes, const BlockSpans& spans,
                             const BlockSelection& selection, int number,
                             const std::vector<PlannedLine>& plan) {
  if (plan.empty()) return {};
  const std::string_view lineEnd = FileLineEnd(bytes);
  std::string text;
  if (selection.blocks.empty()) {
    text = NewScheduleDayLine(number);
  } else {
    const BlockSpan& block = spans.blocks[selection.blocks[0]];
    text.assign(bytes.substr(block.begin, block.entriesAt - block.begin));
  }
  // A new day line has no end yet, and neither has one that closes the file. Without this the
  // first entry would run into it: ":5" and "a" would become ":5a".
  if (text.empty() || text.back() != '\n') text += lineEnd;
  for (const PlannedLine& line : plan) {
    text += line.bytes;
    if (line.fileEnd)
      text += lineEnd;
    else
      text += line.end;
  }
  return text;
}

std::u16string ScheduleDayText::Joined() const {
  std::u16string text;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) text += u"\r\n";
    text += shown[i];
  }
  return text;
}

// lines and shown get one element each per line, the pairing PlanEntryLines relies on. A day
// without a block gives both empty.
ScheduleDayText ReadScheduleDay(std::string_view bytes, int number, SjisDecoder decode) {
  ScheduleDayText day;
  const BlockSpans spans = SpanDayBlocks(bytes);
  const BlockSelection selection = SelectScheduleBlock(spans, number);
  if (selection.blocks.empty()) return day;
  day.lines = BlockFileLines(bytes, spans.blocks[selection.blocks[0]]);
  for (const FileLine& line : day.lines) day.shown.push_back(ShownText(line.bytes, decode));
  return day;
}

// The block is looked up afresh in the bytes given, so the plan carries no offsets. When the day
// has no block yet, the selection still holds the place where the new one is inserted.
std::string WriteScheduleDay(std::string_view bytes, int number,
                             const std::vector<PlannedLine>& plan) {
  const BlockSpans spans = SpanDayBlocks(bytes);
  const BlockSelection selection = SelectScheduleBlock(spans, number);
  return ReplaceSelection(bytes, spans, selection,
                          PlannedBlockText(bytes, spans, selection, number, plan),
                          FileLineEnd(bytes));
}

}  // namespace mirt
