// A schedule block's entry lines as the file holds them, and the block written back from
// the editor's text: a line the user left as it was keeps its bytes and its line end, a
// new or changed line is encoded and ends as the file's lines end.
#ifndef MIRT_SCHEDULE_BLOCK_LINES_H
#define MIRT_SCHEDULE_BLOCK_LINES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/block_spans.h"
#include "schedule/entry_text.h"
#include "schedule/shown_text.h"

namespace mirt {

// One line as the readers split the file: a line longer than their buffer comes in
// pieces, each but the last `cut` (no line end; the next line continues it).
struct FileLine {
  std::string bytes;  // exactly as in the file, without the line end
  std::string end;    // "\r\n", "\n", or "" (a cut piece, or the file's last line)
  bool cut = false;
};

// ":" and the number, the day line of a new schedule block.
std::string NewScheduleDayLine(int number);

// The lines of bytes[begin, end).
std::vector<FileLine> ReadFileLines(std::string_view bytes, std::size_t begin, std::size_t end);
// The entry lines of a block.
std::vector<FileLine> BlockFileLines(std::string_view bytes, const BlockSpan& span);
// The line end the file uses: that of its first line with one; CR LF when there is none.
std::string_view FileLineEnd(std::string_view bytes);

// A line to write: its bytes and the end it keeps; `fileEnd` takes the file's line end.
struct PlannedLine {
  std::string bytes;
  std::string end;
  bool fileEnd = false;
};

// For each typed line, the index of the read line it leaves unchanged (the longest
// common run of equal texts, in order), or -1.
std::vector<int> MatchUnchangedLines(const std::vector<std::u16string>& shown,
                                     const std::vector<std::u16string_view>& typed);

// The lines the editor's text becomes, given the read lines and how each showed. A typed
// line equal to its read line keeps the read bytes (NUL, undefined bytes and all); others
// are checked and encoded (EncodeEntryLine). A cut piece stays joined to its continuation
// when both are unchanged; otherwise it would need a line end it has no room for, and is
// refused as too long. Trailing empty lines that are new are dropped.
EntryRefusal PlanEntryLines(const std::vector<FileLine>& read,
                            const std::vector<std::u16string>& shown, std::u16string_view text,
                            bool spaceBeforeColon, std::vector<PlannedLine>& plan);

// The selected block's day line as the file holds it (with its line end), or a new one,
// then the planned lines, with `lineEnd` where the plan asks for the file's; "" when the
// plan is empty, so that saving an empty block removes it.
std::string PlannedBlockText(std::string_view bytes, const BlockSpans& spans,
                             const BlockSelection& selection, int number,
                             const std::vector<PlannedLine>& plan);

// A schedule day as an editor holds it: the lines of the block SelectScheduleBlock gives
// and how each shows.
struct ScheduleDayText {
  std::vector<FileLine> lines;
  std::vector<std::u16string> shown;
  // The shown lines joined with CR LF, for the edit control.
  std::u16string Joined() const;
};
ScheduleDayText ReadScheduleDay(std::string_view bytes, int number, SjisDecoder decode);
// The file's bytes with that day's block made of the plan (removed when it is empty).
std::string WriteScheduleDay(std::string_view bytes, int number,
                             const std::vector<PlannedLine>& plan);

}  // namespace mirt

#endif
