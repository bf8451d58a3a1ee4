// Kinds of the schedule editor.
#include "schedule/editor_target.h"

namespace mirt {

int ParseEditorKind(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::size_t end = i;
  while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
  const std::string_view word = line.substr(i, end - i);
  if (word.size() == 1 && word[0] >= '0' + kFirstEditorKind && word[0] <= '0' + kLastEditorKind)
    return word[0] - '0';
  return kFirstEditorKind;
}

ScheduleFamily EditorKindFamily(int kind) {
  switch (kind) {
    case SCHEDULE_YEARLY: return FAMILY_YEARLY;
    case SCHEDULE_MONTHLY: return FAMILY_MONTHLY;
    case SCHEDULE_WEEKLY: return FAMILY_WEEKLY;
    case SCHEDULE_MONTHLY_LATER: return FAMILY_MOVED_LATER;
    case SCHEDULE_MONTHLY_EARLIER: return FAMILY_MOVED_EARLIER;
    default: return FAMILY_ONE_OFF;
  }
}

int EditorBlockNumber(int kind, const DateRecord& date) {
  return EditorKindFamily(kind) == FAMILY_WEEKLY ? date.weekday : date.day;
}

std::string EditorFileName(const PathSection& path, int kind, const DateRecord& date) {
  return FamilyFileName(path, EditorKindFamily(kind), date.year, date.month);
}

}  // namespace mirt
