// The lines of the schedule list: heading lines (":", class digit, space, date text) and
// entry lines, with the two line indexes the list window scrolls to.
#ifndef MIRT_LIST_LIST_CONTENT_H
#define MIRT_LIST_LIST_CONTENT_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirt {

// A built line holds at most 2047 bytes.
inline constexpr std::size_t kMaxListLine = 2047;

// Where an entry line comes from, for opening its editor: the editor's kind (1..6 a
// schedule kind, 0 the birthday editor, -1 a line of no entry: a day's heading carries its
// day), the date the editor opens
// on (a moved monthly entry's stored day, not the day it falls on) and the entry's place
// there (the line of the day's text, or the person of the day).
struct ListEntrySource {
  int editorKind = -1;
  int year = 0, month = 0, day = 0;
  int entry = 0;
};

struct ListContent {
  std::vector<std::string> lines;
  std::vector<ListEntrySource> sources;  // one per line
  // First heading on or after the selected date, -1 while there is none.
  int initialTopLine = -1;
  // Heading of the selected date itself, -1 when that day has no entries.
  int selectedHeadingLine = -1;

  int LineCount() const { return static_cast<int>(lines.size()); }
  // The line the window starts at: initialTopLine, or the end of the list without one.
  int TopLineOrEnd() const { return initialTopLine >= 0 ? initialTopLine : LineCount(); }
};

// A heading line starts with ':' and its class digit; every other line is an entry's.
inline bool IsHeadingLine(std::string_view line) { return line.size() >= 2 && line[0] == ':'; }

// Appends a copy of the text as the next line, cut to 2047 bytes at a character boundary.
void AddListLine(ListContent& content, std::string_view text);

}  // namespace mirt

#endif
