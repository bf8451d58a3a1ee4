// The import's reasons in the calendar's language, from the string tables.
#ifndef MIRT_CALENDAR_COMMANDS_IMPORT_REASONS_H
#define MIRT_CALENDAR_COMMANDS_IMPORT_REASONS_H

#include <string>

#include "ical/import_run.h"
#include "ical/reason.h"

namespace mirt {

// The reason's words ("" for no reason).
std::wstring ImportReasonText(const ical::Reason& reason);

// An event by its title and date ("「会議」(2026-01-30)"); by its UID, or the words for an
// event without one and its line, when it has neither; the file for the file's own lines.
std::wstring RefusedEventName(const ical::RefusedEvent& event);

// What the import passed over and changed, each line after a line break: the skipped
// lines and the events outside the range counted, the first skipped lines and replaced
// characters named ("" when there are none).
std::wstring ImportNoticesText(const ical::ImportSummary& summary);

}  // namespace mirt

#endif
