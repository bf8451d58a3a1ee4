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
  std::vector<Property> properties;
  std::vector<Component> children;
  // The first broken line inside it (not in its children), 0 when none.
  int brokenLine = 0;

  // The first property of that name, or null.
  const Property* Find(std::string_view name) const;
  // Every property of that name, in file order.
  std::vector<const Property*> All(std::string_view name) const;
};

// The VCALENDARs of a file. False with a problem when the file holds none, or when its
// BEGIN and END lines do not pair; then nothing of it is used.
bool ReadCalendars(std::string_view bytes, std::vector<Component>& calendars,
                   Reason& problem);

}  // namespace mirt::ical

#endif
