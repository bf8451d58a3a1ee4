// Writing the editors' blocks.
#include "schedule/editor_blocks.h"

#include <cstdio>

namespace mirt {

std::string NewScheduleDayLine(int number) { return ":" + std::to_string(number); }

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
  std::string_view line = bytes.substr(block.begin, block.entriesAt - block.begin);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return std::string(line);
}

std::vector<BirthdayPerson> ReadBirthdayPersons(std::string_view bytes, const BlockSpans& spans,
                                                const BlockSelection& selection) {
  std::vector<BirthdayPerson> persons;
  for (std::size_t i : selection.blocks) {
    const BlockSpan& block = spans.blocks[i];
    std::vector<std::string> entries = BlockEntryLines(bytes, block);
    BirthdayPerson person;
    if (!entries.empty()) person.name = entries[0];
    person.birthYear = block.day.birthYear;
    person.original.assign(bytes.substr(block.begin, block.end - block.begin));
    persons.push_back(std::move(person));
  }
  return persons;
}

std::string BirthdayBlocksText(int day, const std::vector<BirthdayPerson>& persons) {
  std::string text;
  for (const BirthdayPerson& person : persons) {
    if (!person.original.empty()) {
      text += person.original;
      if (text.back() != '\n') text += "\r\n";
      continue;
    }
    char dayLine[32];
    if (person.birthYear > 0)
      std::snprintf(dayLine, sizeof dayLine, ":%02d %d\r\n", day, person.birthYear);
    else
      std::snprintf(dayLine, sizeof dayLine, ":%02d\r\n", day);
    text += dayLine;
    text += person.name;
    text += "\r\n";
  }
  return text;
}

}  // namespace mirt
