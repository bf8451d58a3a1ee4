// The English reasons, one line each.
#include "mirtcal/reason_words.h"

namespace mirtcal {

namespace {

using mirt::ical::Reason;
using mirt::ical::ReasonCode;

// Turns the import's reason codes and refused events into English text for the user. Words picks a
// sentence by the code and fills in the line, property, value or zone the reason carries;
// ReasonInEnglish puts the zone's name before it where the sentence lacks it. EventName builds the
// label that says which event is meant. They only build strings and keep no state.
std::string Line(int line) { return "line " + std::to_string(line); }

// The words of a rule's or a zone's own reason, without the zone.
std::string Words(const Reason& r) {
  // The switch has no default, so a compiler that checks enum switches can point out a code added
  // without words.
  switch (r.code) {
    case ReasonCode::None: return "";
    case ReasonCode::FileUnreadable: return "the file cannot be read";
    case ReasonCode::NestedTooDeep: return Line(r.line) + ": components nested too deep";
    case ReasonCode::OutsideCalendar: return Line(r.line) + ": " + r.property + " outside a VCALENDAR";
    case ReasonCode::EndClosesNothing: return Line(r.line) + ": END:" + r.value + " does not close anything";
    case ReasonCode::EndDoesNotClose:
      return Line(r.line) + ": END:" + r.value + " does not close " + r.property;
    case ReasonCode::NotClosed: return r.property + " is not closed";
    case ReasonCode::NoCalendar: return "no VCALENDAR";
    case ReasonCode::Cancelled: return "the event is cancelled";
    case ReasonCode::BrokenLine: return Line(r.line) + " cannot be read";
    case ReasonCode::NoTime: return "no " + r.property;
    case ReasonCode::ValueUnreadable: return r.property + " '" + r.value + "' cannot be read";
    case ReasonCode::TooManyOccurrences: return "the RRULE gives too many occurrences";
    case ReasonCode::ZoneUnknown:
      // The one sentence that names the zone itself; ReasonInEnglish relies on this and adds no
      // prefix to it.
      return "time zone " + r.zone + " is not defined in the file and not known";
    case ReasonCode::NotWritten: return "a schedule file could not be written";
    case ReasonCode::EditedLineKept: return "a line edited since the import stays as it is";
    case ReasonCode::LineUnreadable: return "the line cannot be read";
    case ReasonCode::EndUnmatched:
      // One code for two cases: an empty `property` means that no component was open.
      return "END:" + r.value + (r.property.empty() ? " closes nothing" : " does not close " + r.property);
    case ReasonCode::CharacterReplaced:
      // Without a `value` the quoted character is left out and the text begins with the
      // parenthesis.
      return (r.value.empty() ? "" : "'" + r.value + "' ") + "(" + r.property +
             ") is not in code page 932 and is written as 〓";
    case ReasonCode::RulePartWithoutValue: return "RRULE part '" + r.value + "' has no value";
    case ReasonCode::RuleFrequencyUnsupported: return "RRULE FREQ=" + r.value + " is not supported";
    case ReasonCode::RulePartUnsupported: return "RRULE " + r.property + " is not supported";
    case ReasonCode::RulePartUnreadable: return "RRULE " + r.property + "=" + r.value + " cannot be read";
    case ReasonCode::RuleWithoutFrequency: return "RRULE without FREQ";
    case ReasonCode::RuleCountAndUntil: return "RRULE with both COUNT and UNTIL";
    case ReasonCode::ZoneBrokenLine: return "broken line " + std::to_string(r.line) + " in VTIMEZONE";
    case ReasonCode::ZonePartUnreadable: return "a " + r.property + " of the VTIMEZONE cannot be read";
    case ReasonCode::ZoneDateUnreadable: return "an RDATE of the VTIMEZONE cannot be read";
    case ReasonCode::ZoneTooManyChanges: return "an RRULE of the VTIMEZONE gives too many changes";
    case ReasonCode::ZoneWithoutParts: return "the VTIMEZONE has no STANDARD or DAYLIGHT";
  }
  // Reached only by a value that has no case above; it reads like no reason.
  return "";
}

}  // namespace

std::string ReasonInEnglish(const Reason& reason) {
  // A zone the file defines but that cannot be read: its name, then what is wrong in it.
  if (!reason.zone.empty() && reason.code != ReasonCode::ZoneUnknown)
    return "time zone " + reason.zone + ": " + Words(reason);
  // Here there is no zone, or the code is ZoneUnknown, where a prefix would name the zone twice.
  return Words(reason);
}

std::string EventName(const mirt::ical::RefusedEvent& event) {
  // Neither a UID nor a line number: the reason belongs to the file and not to an event.
  if (!event.hasUid && event.line == 0) return "(the file)";
  std::string name = event.hasUid ? event.uid : "(no UID, line " + std::to_string(event.line) + ")";
  name += " (" + (event.title.empty() ? std::string("untitled") : '"' + event.title + '"');
  if (!event.date.empty()) name += ", " + event.date;
  return name + ")";
}

}  // namespace mirtcal
