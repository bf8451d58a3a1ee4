// The text of the blocks the editors write: a schedule day block with its entry lines,
// and the birthday blocks of one day, one person each.
#ifndef MIRT_SCHEDULE_EDITOR_BLOCKS_H
#define MIRT_SCHEDULE_EDITOR_BLOCKS_H

#include <string>
#include <string_view>
#include <vector>

#include "schedule/block_lines.h"
#include "schedule/block_spans.h"

namespace mirt {

// The day line (without its line end) and the entry lines, each ending in CR LF; "" when
// there are no entry lines, so that saving an empty block removes it.
std::string ScheduleBlockText(std::string_view dayLine, const std::vector<std::string>& lines);
// The day line of the first selected block without its line end, or a new one.
std::string SelectedDayLine(std::string_view bytes, const BlockSpans& spans,
                            const BlockSelection& selection, int number);

struct BirthdayPerson {
  std::string name;      // Shift-JIS: the first entry line as the file holds it
  int birthYear = 0;     // 0 = unknown
  std::string original;  // the block as it was read; "" once changed or for a new person
};

// The persons of the selected blocks: the first entry line is the name.
std::vector<BirthdayPerson> ReadBirthdayPersons(std::string_view bytes, const BlockSpans& spans,
                                                const BlockSelection& selection);
// ":dd yyyy" (":dd" for an unknown year) and the name, each line ending in `lineEnd`, for
// each person in order; a person still as read keeps its bytes.
std::string BirthdayBlocksText(int day, const std::vector<BirthdayPerson>& persons,
                               std::string_view lineEnd = "\r\n");

}  // namespace mirt

#endif
