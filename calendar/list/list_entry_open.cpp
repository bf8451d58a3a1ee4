// Finding the entry under the pointer and opening its editor.
#include "calendar/list/list_entry_open.h"

#include "calendar/base/siblings.h"
#include "engine/mirtcore.h"

namespace mirt {

// Adds up line heights from y = 1, each line owning its top pixel but not the one below its last.
// With headingHeight 20 and entryHeight 16, a heading at topLine covers y 1 to 20 and the entry
// after it 21 to 36; y = 0 gives -1.
int ListLineAt(const ListWindowState& s, int y) {
  int top = 1;
  for (int i = s.topLine; i < s.LineCount(); ++i) {
    const int height =
        IsHeadingLine(s.content.lines[static_cast<std::size_t>(i)]) ? s.headingHeight : s.entryHeight;
    if (y >= top && y < top + height) return i;
    top += height;
    if (top > y) break;
  }
  return -1;
}

int ListLineTop(const ListWindowState& s, int line) {
  if (line < s.topLine || line >= s.LineCount()) return -1;
  int top = 1;
  for (int i = s.topLine; i < line && top < s.listClientHeight; ++i)
    top += IsHeadingLine(s.content.lines[static_cast<std::size_t>(i)]) ? s.headingHeight
                                                                       : s.entryHeight;
  // A line cut off by the lower edge still counts, as only its top must lie inside.
  return top < s.listClientHeight ? top : -1;
}

void OpenEntryLine(const ListWindowState& s, int line) {
  // The bound is the size of sources, the list indexed here, not LineCount().
  if (line < 0 || static_cast<std::size_t>(line) >= s.content.sources.size()) return;
  const ListEntrySource& source = s.content.sources[static_cast<std::size_t>(line)];
  if (source.editorKind < 0 || CheckDate(source.year, source.month, source.day) != DATE_VALID)
    return;
  DateRecord date{source.day, source.month, source.year,
                  WeekdayOf(source.year, source.month, source.day), 0, 0};
  OpenEditorAtEntry(source.editorKind, date, source.entry);
}

void OpenEntryAt(HWND window, ListWindowState& s, int y) {
  const int line = ListLineAt(s, y);
  // The sign test comes first: -1 cast to size_t would index far past the lines.
  if (line < 0 || IsHeadingLine(s.content.lines[static_cast<std::size_t>(line)])) return;
  if (line != s.chosenLine) {
    s.chosenLine = line;
    InvalidateRect(window, nullptr, TRUE);
  }
  OpenEntryLine(s, line);
}

}  // namespace mirt
