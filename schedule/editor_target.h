// What a schedule editor of a kind edits for a date: the file of the kind's family and the
// number of the day block (the day of the month; the weekday in the weekly file).
#ifndef MIRT_SCHEDULE_EDITOR_TARGET_H
#define MIRT_SCHEDULE_EDITOR_TARGET_H

#include <string>
#include <string_view>

#include "family/sections_layout.h"
#include "schedule/file_names.h"

namespace mirt {

// Kinds: the engine's SCHEDULE_ONE_OFF .. SCHEDULE_MONTHLY_EARLIER (engine/mirtcore.h).
constexpr int kFirstEditorKind = SCHEDULE_ONE_OFF;
constexpr int kLastEditorKind = SCHEDULE_MONTHLY_EARLIER;
constexpr int kWeeklyKind = SCHEDULE_WEEKLY;

// The kind on an editor's command line: the first word, 1..6; anything else gives 1.
int ParseEditorKind(std::string_view commandLine);

// The date and entry an editor may be opened on, after the kind: "YYYY/MM/DD ENTRY". A
// date that does not parse leaves hasDate false; an entry that does not, -1.
struct EditorStart {
  bool hasDate = false;
  int year = 0, month = 0, day = 0;
  int entry = -1;
};
EditorStart ParseEditorStart(std::string_view commandLine, bool afterKind);
ScheduleFamily EditorKindFamily(int kind);
// The editor's kind of a family's entries: 0 the birthday editor.
int FamilyEditorKind(ScheduleFamily family);
int EditorBlockNumber(int kind, const DateRecord& date);
std::string EditorFileName(const PathSection& path, int kind, const DateRecord& date);

}  // namespace mirt

#endif
