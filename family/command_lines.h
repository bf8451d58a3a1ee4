// The command lines the calendar gives the programs of its family: the editors, the
// customiser and another calendar. The program path is quoted so that a path with spaces
// cannot split into other arguments.
#ifndef MIRT_FAMILY_COMMAND_LINES_H
#define MIRT_FAMILY_COMMAND_LINES_H

#include <string>
#include <string_view>

namespace mirt {

// "path" in double quotes; empty when the path is empty or holds a quote or a control character
// (which no quoting can carry), so nothing is started.
std::string QuotedPath(std::string_view program);
// "program" kind (the schedule editor; kind 1..6).
std::string ScheduleEditorCommandLine(std::string_view program, int kind);
// An editor opened on an entry: the kind (none for the birthday editor, kind 0), the date
// as YYYY/MM/DD and the entry's place on it.
std::string EditorAtEntryCommandLine(std::string_view program, int kind, int year, int month,
                                     int day, int entry);
// "program" page (the customiser; page 0 the calendar's options, 1 the list's).
std::string CustomiserCommandLine(std::string_view program, int page);
// "program" yyyy/mm/dd (another calendar on that date).
std::string CalendarCommandLine(std::string_view program, int year, int month, int day);

}  // namespace mirt

#endif
