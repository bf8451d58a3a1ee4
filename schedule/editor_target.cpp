// Kinds of the schedule editor.
#include "schedule/editor_target.h"

namespace mirt {

// Reads an editor's command line and ties its kind to a file family. The kind counts only when the
// first word is exactly one character in range, so "12" or an empty line falls back to the first
// kind. ParseEditorStart then reads the date and entry with the word and number helpers. The block
// number and the file name both go through EditorKindFamily, so an unlisted kind is treated as
// one-off in both.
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

namespace {

// The next word of the line from `at` on, and where the scan stopped.
std::string_view NextWord(std::string_view line, std::size_t& at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  const std::size_t start = at;
  while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
  return line.substr(start, at - start);
}

// A decimal number of at most `digits` digits, all of the text.
bool Number(std::string_view text, std::size_t digits, int& value) {
  // The digit limit also keeps the sum within an int. A refusal here leaves `value` alone, but a
  // bad character later leaves it partly built.
  if (text.empty() || text.size() > digits) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

EditorStart ParseEditorStart(std::string_view line, bool afterKind) {
  EditorStart start;
  std::size_t at = 0;
  if (afterKind) NextWord(line, at);
  const std::string_view date = NextWord(line, at);
  const std::size_t slash1 = date.find('/');
  // Without a first slash, slash1 + 1 would wrap to 0, so npos is passed on instead.
  const std::size_t slash2 = slash1 == std::string_view::npos ? slash1 : date.find('/', slash1 + 1);
  if (slash2 == std::string_view::npos) return start;
  if (!Number(date.substr(0, slash1), 4, start.year) ||
      !Number(date.substr(slash1 + 1, slash2 - slash1 - 1), 2, start.month) ||
      !Number(date.substr(slash2 + 1), 2, start.day))
    return start;
  start.hasDate = true;
  // Parsed into a local because "12x" would leave 12 behind; start.entry then keeps its -1.
  int entry = 0;
  if (Number(NextWord(line, at), 6, entry)) start.entry = entry;
  return start;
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

int FamilyEditorKind(ScheduleFamily family) {
  switch (family) {
    case FAMILY_YEARLY: return SCHEDULE_YEARLY;
    case FAMILY_MONTHLY: return SCHEDULE_MONTHLY;
    case FAMILY_WEEKLY: return SCHEDULE_WEEKLY;
    case FAMILY_MOVED_LATER: return SCHEDULE_MONTHLY_LATER;
    case FAMILY_MOVED_EARLIER: return SCHEDULE_MONTHLY_EARLIER;
    // This 0 has no way back: EditorKindFamily(0) gives FAMILY_ONE_OFF, so callers must handle it
    // first.
    case FAMILY_BIRTHDAY: return 0;
    default: return SCHEDULE_ONE_OFF;
  }
}

int EditorBlockNumber(int kind, const DateRecord& date) {
  return EditorKindFamily(kind) == FAMILY_WEEKLY ? date.weekday : date.day;
}

std::string EditorFileName(const PathSection& path, int kind, const DateRecord& date) {
  return FamilyFileName(path, EditorKindFamily(kind), date.year, date.month);
}

}  // namespace mirt
