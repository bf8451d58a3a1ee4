// Where each day block of a file's bytes lies, as the line reader splits the file: the
// offsets an editor needs to change one block and keep every other byte.
#ifndef MIRT_SCHEDULE_BLOCK_SPANS_H
#define MIRT_SCHEDULE_BLOCK_SPANS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/day_line.h"

namespace mirt {

struct BlockSpan {
  DayLine day;
  std::size_t begin = 0;      // the day line
  std::size_t entriesAt = 0;  // the first entry line
  std::size_t end = 0;        // the next day line, or where the readers stop
};

struct BlockSpans {
  std::vector<BlockSpan> blocks;  // in file order
  // Where the readers stop: the end of the bytes, or an end-of-file mark (a line of Ctrl-Z
  // alone). What follows is kept as it is.
  std::size_t dataEnd = 0;
};

BlockSpans SpanDayBlocks(std::string_view bytes);

// Blocks an editor owns in a file: their indexes in file order, and where the editor's
// text goes (where the first of them stands, unless it is to move there).
struct BlockSelection {
  std::vector<std::size_t> blocks;
  std::size_t insertAt = 0;
};

// The block the readers show for `number` in a file of one block per day (or weekday):
// the first block in file order numbered `number` or more, when its number is `number`.
// When the readers show none but a later block has that number (written out of order),
// that block is selected, so that a save moves it where the readers look rather than
// adding a second one. The block goes before that first block numbered `number` or more,
// or at the end.
BlockSelection SelectScheduleBlock(const BlockSpans& spans, int number);
// The blocks the readers show for a day of a birthday file: from the first block numbered
// `day` or more, every block of that day before the first block of a later day.
BlockSelection SelectBirthdayBlocks(const BlockSpans& spans, int day);

// The bytes of the selected blocks, one after the other ("" when none).
std::string SelectedBytes(std::string_view bytes, const BlockSpans& spans,
                          const BlockSelection& selection);
// The bytes with the selected blocks taken out and `replacement` put at insertAt; the
// line end `lineEnd` is added before it when the line there has none, and after it when
// it ends without one and more bytes follow. Every other byte stays.
std::string ReplaceSelection(std::string_view bytes, const BlockSpans& spans,
                             const BlockSelection& selection, std::string_view replacement,
                             std::string_view lineEnd = "\r\n");

// The entry lines of one block as the readers give them, without their line ends.
std::vector<std::string> BlockEntryLines(std::string_view bytes, const BlockSpan& span);

}  // namespace mirt

#endif
