// Why a file is no iCalendar file, or why one of its events is refused: a code with the
// fields its words need. The faces word it: mirtcal in English, the calendar in the
// user's language.
#ifndef MIRT_ICAL_REASON_H
#define MIRT_ICAL_REASON_H

#include <string>
#include <utility>

namespace mirt::ical {

enum class ReasonCode {
  None,
  // The bytes are no iCalendar file (nothing is written).
  FileUnreadable,       // the file itself could not be read
  NestedTooDeep,        // line
  OutsideCalendar,      // line, property: the component's name
  EndClosesNothing,     // line, value: the END's name
  EndDoesNotClose,      // line, value: the END's name, property: the open component
  NotClosed,            // property: the component left open
  NoCalendar,
  // An event is refused.
  Cancelled,
  BrokenLine,           // line
  NoTime,               // property: DTSTART, DTEND or RECURRENCE-ID
  ValueUnreadable,      // property, value: a time, a RDATE/EXDATE item, a DURATION
  TooManyOccurrences,
  ZoneUnknown,          // zone
  NotWritten,           // a schedule file could not be written
  EditedLineKept,       // a line of an updated event, edited since it was imported, stays
  // What an import passed over or changed, said of an event or of the file.
  LineUnreadable,       // a line skipped (the record's line)
  EndUnmatched,         // value: the END's name, property: the component open ("" none)
  CharacterReplaced,    // value: the character (UTF-8), property: its "U+XXXX"
  // A recurrence rule: the event's, or, with `zone`, one of the zone the file defines.
  RulePartWithoutValue, // value: the part
  RuleFrequencyUnsupported,  // value: the FREQ
  RulePartUnsupported,  // property: the part's name
  RulePartUnreadable,   // property, value
  RuleWithoutFrequency,
  RuleCountAndUntil,
  // A zone the file defines (zone: its TZID).
  ZoneBrokenLine,       // line
  ZonePartUnreadable,   // property: STANDARD or DAYLIGHT
  ZoneDateUnreadable,   // an RDATE of the VTIMEZONE
  ZoneTooManyChanges,
  ZoneWithoutParts,
};

struct Reason {
  Reason() = default;
  Reason(ReasonCode c, int l = 0, std::string z = {}, std::string p = {}, std::string v = {})
      : code(c), line(l), zone(std::move(z)), property(std::move(p)), value(std::move(v)) {}

  ReasonCode code = ReasonCode::None;
  int line = 0;
  std::string zone;      // a TZID, UTF-8
  std::string property;  // a property, component or rule part name
  std::string value;     // the text that could not be read, UTF-8
  explicit operator bool() const { return code != ReasonCode::None; }
};

}  // namespace mirt::ical

#endif
