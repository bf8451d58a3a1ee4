// Writing the editors' blocks.
#include "schedule/editor_blocks.h"

#include <cstdio>

namespace mirt {

// Converts between a file's bytes and what the editors hold, keeping the original bytes where
// nothing changed. SelectedDayLine and ReadBirthdayPersons take their pieces from the selected
// spans; ScheduleBlockText and BirthdayBlocksText build the replacement text.
std::string ScheduleBlockText(std::string_view dayLine, const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  std::string text(dayLine);
  text += "\r\n";
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string SelectedDayLine(std::string_view bytes, const BlockSpans& spans,
                            const BlockSelection& selection, int number) {
  if (selection.blocks.empty()) return NewScheduleDayLine(number);
  const BlockSpan& block = spans.blocks[selection.blocks[0]];
  // The slice still includes the line end, which the loop strips; text after the number stays.
  std::string_view line = bytes.substr(block.begin, block.entriesAt - block.begin);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return std::string(line);
}

std::vector<BirthdayPerson> ReadBirthdayPersons(std::string_view bytes, const BlockSpans& spans,
                                                const BlockSelection& selection) {
  std::vector<BirthdayPerson> persons;
  for (std::size_t i : selection.blocks) {
    const BlockSpan& block = spans.blocks[i];
    const std::vector<FileLine> entries = BlockFileLines(bytes, block);
    BirthdayPerson person;
    if (!entries.empty()) person.name = entries[0].bytes;
    person.birthYear = block.day.birthYear;
    // Takes in the entry lines after the name too, so an untouched person loses none of them.
    person.original.assign(bytes.substr(block.begin, block.end - block.begin));
    persons.push_back(std::move(person));
  }
  return persons;
}

std::string BirthdayBlocksText(int day, const std::vector<BirthdayPerson>& persons,
                               std::string_view lineEnd) {
  std::string text;
  for (const BirthdayPerson& person : persons) {
    // A kept block that ended the file may lack a line end; without this the next day line would
    // join its last line.
    if (!text.empty() && text.back() != '\n') text += lineEnd;
    // The kept bytes win over name and birthYear, so an edit shows only once original is cleared.
    if (!person.original.empty()) {
      text += person.original;
      continue;
    }
    char dayLine[32];
    // Two digits put the space at column 3, where ReadDayLine expects it: day 5 and 1980 give ":05
    // 1980".
    if (person.birthYear > 0)
      std::snprintf(dayLine, sizeof dayLine, ":%02d %d", day, person.birthYear);
    else
      std::snprintf(dayLine, sizeof dayLine, ":%02d", day);
    text += dayLine;
    text += lineEnd;
    text += person.name;
    text += lineEnd;
  }
  return text;
}

}  // namespace mirt
