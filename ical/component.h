// The components of an iCalendar file (VCALENDAR, VEVENT, VTIMEZONE, ...) as a tree built
// from BEGIN and END lines.
#ifndef MIRT_ICAL_COMPONENT_H
#define MIRT_ICAL_COMPONENT_H

#include <string>
#include <string_view>
#include <vector>

#include "ical/content_line.h"
#include "ical/reason.h"

namespace mirt::ical {

struct Component {
  std::string name;  // upper case
  int line = 0;      // its BEGIN line
  std::vector<Property> properties;
  std::vector<Component> children;
  // The first broken line inside it (not in its children), 0 when none; all of them.
  int brokenLine = 0;
  std::vector<Property> broken;
  // The file ended before its END (a component cut short).
  bool cutShort = false;
  // Lines of a calendar that were passed over: an END that closes nothing open.
  std::vector<Reason> skipped;

  // The first property of that name, or null.
  const Property* Find(std::string_view name) const;
  // Every property of that name, in file order.
  std::vector<const Property*> All(std::string_view name) const;
};

// The VCALENDARs of a file. An END that names no open component is passed over (noted
// in its calendar's `skipped`) and taken as a misspelled END of the innermost one; an END
// of an outer one, a BEGIN of the same kind, or the file's end closes a component still
// open, as cut short unless such an END came inside it. False with a problem when the file
// holds no calendar, nests too deep or begins a component outside one; then nothing of it
// is used.
bool ReadCalendars(std::string_view bytes, std::vector<Component>& calendars,
                   Reason& problem);

// Whether every component of the calendars ended with its own END, as a body sent whole
// does; false with the first one cut short (NotClosed) else.
bool ClosedWhole(const std::vector<Component>& calendars, Reason& problem);

}  // namespace mirt::ical

#endif
