// File names of the editor command: the same names the day marks and the list read.
#include "commands/editor_file.h"

#include "schedule/file_names.h"

namespace mirt {

std::string EditorFileName(const PathSection& path, int choice, int year, int month, int day) {
  switch (choice) {
    case EDIT_ONE_OFF: return FamilyFileName(path, FAMILY_ONE_OFF, year, month);
    case EDIT_BIRTHDAYS: return FamilyFileName(path, FAMILY_BIRTHDAY, year, month);
    case EDIT_DIARY: return BuildDiaryFileName(SlotText(path.diaryDir), year, month, day);
    case EDIT_JOURNAL: return BuildJournalFileName(SlotText(path.diaryDir), year, month, day);
    default: return {};
  }
}

}  // namespace mirt
