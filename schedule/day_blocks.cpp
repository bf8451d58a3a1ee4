// Day blocks over the line reader, read in one pass or indexed for repeated reading.
#include "schedule/day_blocks.h"

namespace mirt {

// Cuts lines into day blocks, either in one pass or through an index of offsets. In the one-pass
// reader, NextEntry finds a block's end only by reading the next day line, so it parks that line
// and NextLine hands it out again before reading further.
bool DayBlockReader::NextLine(std::string_view& line) {
  if (hasPending_) {
    hasPending_ = false;
    line = pending_;
    return true;
  }
  return lines_.ReadListLine(line);
}

bool DayBlockReader::NextBlock() {
  std::string_view line;
  while (NextLine(line)) {
    DayLine day = ReadDayLine(line);
    if (day.isDayLine) {
      block_ = day;
      return true;
    }
  }
  return false;
}

bool DayBlockReader::NextEntry(std::string_view& line) {
  if (hasPending_) return false;  // the next day line is waiting
  if (!lines_.ReadListLine(line)) return false;
  if (ReadDayLine(line).isDayLine) {
    pending_ = line;
    hasPending_ = true;
    return false;
  }
  return true;
}

std::vector<IndexedBlock> IndexDayBlocks(std::string_view bytes) {
  std::vector<IndexedBlock> blocks;
  LineReader lines(bytes);
  std::string_view line;
  while (lines.ReadListLine(line)) {
    DayLine day = ReadDayLine(line);
    // The day line is already consumed here, so the offset is that of the line after it.
    if (day.isDayLine) blocks.push_back({day, lines.Consumed()});
  }
  return blocks;
}

bool BlockEntries::Next(std::string_view& line) {
  // Once done_ is set it stays set; otherwise another call would run on into the next block's
  // entries.
  if (done_ || !lines_.ReadListLine(line) || ReadDayLine(line).isDayLine) {
    done_ = true;
    return false;
  }
  return true;
}

}  // namespace mirt
