// The import's reasons in the calendar's language, from the string tables.
#ifndef MIRT_CALENDAR_COMMANDS_IMPORT_REASONS_H
#define MIRT_CALENDAR_COMMANDS_IMPORT_REASONS_H

#include <string>

#include "ical/import_run.h"
#include "ical/reason.h"

namespace mirt {

// The reason's words ("" for no reason).
std::wstring ImportReasonText(const ical::Reason& reason);

// A refused event's UID, or the words for an event without one and its line.
std::wstring RefusedEventName(const ical::RefusedEvent& event);

}  // namespace mirt

#endif
