// Entry lines of the list: tabs expanded to stops every 8 columns (a Shift-JIS double-byte
// character takes two), the line end dropped and the family's suffix appended.
#ifndef MIRT_LIST_ENTRY_LINE_H
#define MIRT_LIST_ENTRY_LINE_H

#include <string>
#include <string_view>

#include "engine/base/sjis_text.h"  // ExpandTabs
#include "list/list_content.h"

namespace mirt {

enum EntryKind {
  ENTRY_ONE_OFF = 0,
  ENTRY_YEARLY = 1,
  ENTRY_MONTHLY = 2,
  ENTRY_WEEKLY = 3,
  ENTRY_MOVED_MONTHLY = 4
};

// The line without its line end (CR LF, or a bare LF).
std::string_view WithoutLineEnd(std::string_view line);

// "", "(毎年)", "(毎月)", "(毎週)" or "(毎月%d日)" with the nominal day, in Shift-JIS.
std::string EntrySuffix(EntryKind kind, int nominalDay);

// Expands the tabs of the line as read, drops its line end, appends the suffix and adds
// the result, cut to 2047 bytes.
void AddEntryLine(ListContent& content, std::string_view line, EntryKind kind, int nominalDay);

}  // namespace mirt

#endif
