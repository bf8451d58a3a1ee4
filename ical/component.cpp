// Building the component tree of an iCalendar file.
#include "ical/component.h"

namespace mirt::ical {

namespace {

// Components nest no deeper than this in any real file (VCALENDAR, VEVENT, VALARM).
constexpr std::size_t kMaxDepth = 16;

}  // namespace

const Property* Component::Find(std::string_view wanted) const {
  for (const Property& p : properties)
    if (p.name == wanted) return &p;
  return nullptr;
}

std::vector<const Property*> Component::All(std::string_view wanted) const {
  std::vector<const Property*> found;
  for (const Property& p : properties)
    if (p.name == wanted) found.push_back(&p);
  return found;
}

bool ReadCalendars(std::string_view bytes, std::vector<Component>& calendars,
                   Reason& problem) {
  calendars.clear();
  std::vector<Component> open;  // the components being read, innermost last
  for (Property& p : ReadContentLines(bytes)) {
    if (!p.broken && p.name == "BEGIN") {
      if (open.size() >= kMaxDepth) {
        problem = {ReasonCode::NestedTooDeep, p.line};
        return false;
      }
      Component c;
      c.name = AsciiUpper(p.value);
      if (open.empty() && c.name != "VCALENDAR") {
        problem = {ReasonCode::OutsideCalendar, p.line, "", c.name};
        return false;
      }
      open.push_back(std::move(c));
      continue;
    }
    if (!p.broken && p.name == "END") {
      if (open.empty() || open.back().name != AsciiUpper(p.value)) {
        problem = open.empty() ? Reason{ReasonCode::EndClosesNothing, p.line, "", "", p.value}
                               : Reason{ReasonCode::EndDoesNotClose, p.line, "", open.back().name,
                                        p.value};
        return false;
      }
      Component done = std::move(open.back());
      open.pop_back();
      if (open.empty())
        calendars.push_back(std::move(done));
      else
        open.back().children.push_back(std::move(done));
      continue;
    }
    if (open.empty()) continue;  // text between calendars
    if (p.broken && open.back().brokenLine == 0) open.back().brokenLine = p.line;
    if (!p.broken) open.back().properties.push_back(std::move(p));
  }
  if (!open.empty()) {
    problem = {ReasonCode::NotClosed, 0, "", open.back().name};
    return false;
  }
  if (calendars.empty()) {
    problem = {ReasonCode::NoCalendar};
    return false;
  }
  return true;
}

}  // namespace mirt::ical
