// The one day-block iterator: a day line with the entry lines that follow it, block by
// block in file order; lines before the first day line are passed over.
#ifndef MIRT_SCHEDULE_DAY_BLOCKS_H
#define MIRT_SCHEDULE_DAY_BLOCKS_H

#include <cstddef>
#include <string_view>
#include <vector>

#include "schedule/day_line.h"
#include "schedule/line_reader.h"

namespace mirt {

class DayBlockReader {
 public:
  explicit DayBlockReader(LineReader& lines) : lines_(lines) {}

  // Moves to the next day line, passing over the rest of the current block. False at the
  // end of the file.
  bool NextBlock();
  const DayLine& Block() const { return block_; }
  // The next entry line of the current block, valid until the next call; false at the
  // next day line or the end of the file.
  bool NextEntry(std::string_view& line);

 private:
  bool NextLine(std::string_view& line);

  LineReader& lines_;
  DayLine block_;
  std::string_view pending_;
  bool hasPending_ = false;
};

// A day block found in a file's bytes: its day line and where its entry lines begin.
struct IndexedBlock {
  DayLine day;
  std::size_t entriesAt;
};

// The day blocks of the bytes in file order, as the block reader finds them.
std::vector<IndexedBlock> IndexDayBlocks(std::string_view bytes);

// The entry lines of one indexed block, read as the block reader reads them.
class BlockEntries {
 public:
  BlockEntries(std::string_view bytes, const IndexedBlock& block)
      : lines_(bytes.substr(block.entriesAt)) {}
  // The next entry line, valid until the next call; false at the next day line or the end.
  bool Next(std::string_view& line);

 private:
  LineReader lines_;
  bool done_ = false;
};

}  // namespace mirt

#endif
