// The file that the editor command opens for the selected date, by the "dir" setting
// "opt": the month's one-off schedules, the month's birthdays, the day's diary or journal.
#ifndef MIRT_COMMANDS_EDITOR_FILE_H
#define MIRT_COMMANDS_EDITOR_FILE_H

#include <string>

#include "family/sections_layout.h"

namespace mirt {

enum EditorFileChoice { EDIT_ONE_OFF = 0, EDIT_BIRTHDAYS = 1, EDIT_DIARY = 2, EDIT_JOURNAL = 3 };

// The file's full name in its configured directory; "" for any other choice.
std::string EditorFileName(const PathSection& path, int choice, int year, int month, int day);

}  // namespace mirt

#endif
