// Building the component tree of an iCalendar file.
#include "ical/component.h"

namespace mirt::ical {

namespace {

// Components nest no deeper than this in any real file (VCALENDAR, VEVENT, VALARM).
constexpr std::size_t kMaxDepth = 16;

}  // namespace

// Names are stored in upper case and compared exactly, so wanted must be upper case too. The
// pointer aims into properties and is lost when that vector changes.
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
  // Whether an END that closes nothing came inside each: a misspelled END of its own.
  std::vector<bool> strayEnd;
  // The innermost open component done: into its parent, or a calendar of the file. One
  // closed by something else is cut short, unless its own END was only misspelled.
  auto close = [&](bool byItsEnd) {
    Component done = std::move(open.back());
    done.cutShort = !byItsEnd && !strayEnd.back();
    open.pop_back();
    strayEnd.pop_back();
    if (open.empty())
      calendars.push_back(std::move(done));
    else
      open.back().children.push_back(std::move(done));
  };
  ContentLines lines(bytes);
  Property p;
  while (lines.Next(p)) {
    if (!p.broken && p.name == "BEGIN") {
      if (open.size() >= kMaxDepth) {
        problem = {ReasonCode::NestedTooDeep, p.line};
        return false;
      }
      Component c;
      c.name = AsciiUpper(p.value);
      c.line = p.line;
      c.properties.reserve(8);  // an event's usual lines, without growing
      if (open.empty() && c.name != "VCALENDAR") {
        problem = {ReasonCode::OutsideCalendar, p.line, "", c.name};
        return false;
      }
      // No component holds one of its own kind: the one open ended before.
      if (!open.empty() && open.back().name == c.name) close(false);
      open.push_back(std::move(c));
      strayEnd.push_back(false);
      continue;
    }
    if (!p.broken && p.name == "END") {
      const std::string name = AsciiUpper(p.value);
      std::size_t depth = open.size();
      while (depth > 0 && open[depth - 1].name != name) --depth;
      if (depth == 0) {  // a misspelled END, or one after its calendar
        Reason stray{ReasonCode::EndUnmatched, p.line, "", open.empty() ? "" : open.back().name,
                     p.value};
        if (!open.empty()) {
          strayEnd.back() = true;
          open.front().skipped.push_back(std::move(stray));
        } else if (!calendars.empty()) {
          calendars.back().skipped.push_back(std::move(stray));
        }
        continue;
      }
      while (open.size() > depth) close(false);
      close(true);
      continue;
    }
    if (open.empty()) continue;  // text between calendars
    if (p.broken) {
      if (open.back().brokenLine == 0) open.back().brokenLine = p.line;
      open.back().broken.push_back(std::move(p));
      continue;
    }
    open.back().properties.push_back(std::move(p));
  }
  while (!open.empty()) close(false);
  if (calendars.empty()) {
    problem = {ReasonCode::NoCalendar};
    return false;
  }
  return true;
}

bool ClosedWhole(const std::vector<Component>& calendars, Reason& problem) {
  for (const Component& c : calendars) {
    if (c.cutShort) {
      problem = {ReasonCode::NotClosed, 0, "", c.name};
      return false;
    }
    if (!ClosedWhole(c.children, problem)) return false;
  }
  return true;
}

}  // namespace mirt::ical
