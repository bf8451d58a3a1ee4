// Expanding each event of a file into its JST days.
#include "ical/event_occurrences.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>

#include "ical/ical_time.h"
#include "ical/time_zone.h"

namespace mirt::ical {

namespace {

struct Refused {
  std::string reason;
};

// The zones of one calendar: its VTIMEZONEs by TZID, then the carried ones.
class Zones {
 public:
  Zones(const Component& calendar, std::int64_t lastDay) : calendar_(calendar), lastDay_(lastDay) {}

  // The zone of a TZID ("" is floating: JST); throws Refused for a zone it cannot have.
  const TimeZone& Of(const std::string& tzid) {
    auto found = zones_.find(tzid);
    if (found != zones_.end()) return found->second;
    TimeZone zone = TimeZone::Fixed(kJstOffset);
    if (!tzid.empty()) {
      const Component* defined = nullptr;
      for (const Component& c : calendar_.children) {
        const Property* id = c.name == "VTIMEZONE" ? c.Find("TZID") : nullptr;
        if (id != nullptr && id->value == tzid) defined = &c;
      }
      std::string problem;
      if (defined != nullptr) {
        if (!TimeZone::FromComponent(*defined, lastDay_, zone, problem))
          throw Refused{"time zone " + tzid + ": " + problem};
      } else if (!TimeZone::Known(tzid, lastDay_, zone)) {
        throw Refused{"time zone " + tzid + " is not defined in the file and not known"};
      }
    }
    return zones_.emplace(tzid, std::move(zone)).first->second;
  }

 private:
  const Component& calendar_;
  std::int64_t lastDay_;
  std::map<std::string, TimeZone> zones_;
};

// A start as the readers compare them: a day for an all-day event, a UTC moment else.
std::int64_t Key(const TimeValue& t, bool allDay, Zones& zones) {
  if (allDay) return t.Day();
  if (t.utc) return t.seconds;
  return zones.Of(t.zone).WallToUtc(t.seconds);
}

TimeValue ReadTime(const Property* p, const char* what) {
  TimeValue t;
  if (p == nullptr) throw Refused{std::string("no ") + what};
  if (!ParseTimeProperty(*p, t)) throw Refused{std::string(what) + " '" + p->value + "' cannot be read"};
  return t;
}

// The values of RDATE or EXDATE lines, each with the line's TZID and VALUE.
std::vector<TimeValue> ReadTimeList(const Component& event, const char* name) {
  std::vector<TimeValue> out;
  for (const Property* p : event.All(name)) {
    for (std::string_view item : SplitList(p->value)) {
      Property one = *p;
      one.value.assign(item.substr(0, item.find('/')));  // a PERIOD's start
      TimeValue t;
      if (!ParseTimeProperty(one, t))
        throw Refused{std::string(name) + " '" + std::string(item) + "' cannot be read"};
      out.push_back(t);
    }
  }
  return out;
}

std::string Text(const Component& event, const char* name) {
  const Property* p = event.Find(name);
  return p == nullptr ? std::string() : UnescapeText(p->value);
}

// One instance: its start, how many days an all-day one covers, its texts.
struct Instance {
  TimeValue start;
  std::int64_t days = 1;
  std::string summary, location;
};

std::int64_t AllDaySpan(const Component& event, const TimeValue& start) {
  if (const Property* end = event.Find("DTEND")) {
    TimeValue e = ReadTime(end, "DTEND");
    return std::max<std::int64_t>(1, e.Day() - start.Day());
  }
  if (const Property* d = event.Find("DURATION")) {
    std::int64_t seconds = 0;
    if (!ParseDuration(d->value, seconds)) throw Refused{"DURATION '" + d->value + "' cannot be read"};
    return std::max<std::int64_t>(1, (seconds + kDaySeconds - 1) / kDaySeconds);
  }
  return 1;
}

Instance InstanceOf(const Component& event) {
  if (event.brokenLine != 0) throw Refused{"line " + std::to_string(event.brokenLine) + " cannot be read"};
  Instance i;
  i.start = ReadTime(event.Find("DTSTART"), "DTSTART");
  if (i.start.isDate) i.days = std::min<std::int64_t>(AllDaySpan(event, i.start), 366);
  i.summary = Text(event, "SUMMARY");
  i.location = Text(event, "LOCATION");
  return i;
}

bool Cancelled(const Component& event) {
  const Property* status = event.Find("STATUS");
  return status != nullptr && status->value == "CANCELLED";
}

void AddDays(const Instance& i, Zones& zones, std::int64_t firstDay, std::int64_t lastDay,
             std::vector<Occurrence>& out) {
  Occurrence o;
  o.summary = i.summary;
  o.location = i.location;
  if (i.start.isDate) {
    for (std::int64_t d = i.start.Day(); d < i.start.Day() + i.days; ++d) {
      if (d < firstDay || d > lastDay) continue;
      o.day = d;
      out.push_back(o);
    }
    return;
  }
  const std::int64_t jst = Key(i.start, false, zones) + kJstOffset;
  TimeValue t;
  t.seconds = jst;
  o.day = t.Day();
  if (o.day < firstDay || o.day > lastDay) return;
  o.timed = true;
  o.minutes = static_cast<int>((jst - o.day * kDaySeconds) / 60);
  out.push_back(o);
}

void Expand(const Component& master, const std::vector<const Component*>& overrides,
            Zones& zones, std::int64_t firstDay, std::int64_t lastDay, EventDays& result) {
  const Instance base = InstanceOf(master);
  const bool allDay = base.start.isDate;
  // The starts of the set, by their key: DTSTART, the rule's days, RDATE; less EXDATE.
  std::map<std::int64_t, TimeValue> starts;
  starts.emplace(Key(base.start, allDay, zones), base.start);
  const std::int64_t timeOfDay = base.start.seconds - base.start.Day() * kDaySeconds;
  const std::vector<const Property*> rules = master.All("RRULE");
  for (const Property* r : rules) {
    RecurrenceRule rule;
    std::string problem;
    if (!ParseRecurrenceRule(r->value, rule, problem)) throw Refused{problem};
    if (!result.repeats) {
      result.repeats = true;
      result.frequency = rule.freq;
      result.interval = rule.interval;
    }
    std::int64_t untilDay = INT64_MAX / 4;
    if (rule.hasUntil) {
      std::int64_t untilWall = rule.until.seconds;
      if (rule.until.isDate) {
        untilWall += kDaySeconds - 1;
      } else if (rule.until.utc && !allDay) {
        untilWall = base.start.utc ? rule.until.seconds
                                   : zones.Of(base.start.zone).UtcToWall(rule.until.seconds);
      }
      TimeValue u;
      u.seconds = untilWall - (allDay ? 0 : timeOfDay);
      untilDay = u.Day();
    }
    std::vector<std::int64_t> days;
    // Days of the event's own clock; a day more for the way to JST.
    if (!ExpandRule(rule, base.start.Day(), untilDay, lastDay + 1, days))
      throw Refused{"the RRULE gives too many occurrences"};
    for (std::int64_t d : days) {
      TimeValue t = base.start;
      t.seconds = d * kDaySeconds + timeOfDay;
      starts.emplace(Key(t, allDay, zones), t);
    }
  }
  for (const TimeValue& t : ReadTimeList(master, "RDATE")) {
    TimeValue s = t;
    if (allDay != t.isDate) {  // a date given to a timed event: its day at DTSTART's time
      s = base.start;
      s.seconds = t.Day() * kDaySeconds + timeOfDay;
    }
    starts.emplace(Key(s, allDay, zones), s);
  }
  auto remove = [&](const TimeValue& t) {
    if (allDay || !t.isDate) {
      starts.erase(Key(t, allDay, zones));
      return;
    }
    // A date excludes the timed starts on that day of the event's clock.
    for (auto it = starts.begin(); it != starts.end();) {
      TimeValue wall;
      wall.seconds = base.start.utc ? it->first : zones.Of(base.start.zone).UtcToWall(it->first);
      it = wall.Day() == t.Day() ? starts.erase(it) : std::next(it);
    }
  };
  for (const TimeValue& t : ReadTimeList(master, "EXDATE")) remove(t);
  std::vector<Instance> moved;
  for (const Component* o : overrides) {
    const TimeValue id = ReadTime(o->Find("RECURRENCE-ID"), "RECURRENCE-ID");
    remove(id);
    if (!Cancelled(*o)) moved.push_back(InstanceOf(*o));
  }
  for (const auto& [key, start] : starts) {
    Instance i = base;
    i.start = start;
    AddDays(i, zones, firstDay, lastDay, result.occurrences);
  }
  for (const Instance& i : moved) AddDays(i, zones, firstDay, lastDay, result.occurrences);
  std::stable_sort(result.occurrences.begin(), result.occurrences.end(),
                   [](const Occurrence& a, const Occurrence& b) {
                     return a.day != b.day ? a.day < b.day : a.minutes < b.minutes;
                   });
}

}  // namespace

std::vector<EventDays> EventsInRange(const std::vector<Component>& calendars,
                                     std::int64_t firstDay, std::int64_t lastDay) {
  std::vector<EventDays> out;
  for (const Component& calendar : calendars) {
    // Masters in file order, and the overrides of each UID.
    std::vector<const Component*> masters;
    std::map<std::string, std::vector<const Component*>> overrides;
    std::map<std::string, bool> hasMaster;
    for (const Component& c : calendar.children) {
      if (c.name != "VEVENT") continue;
      const Property* uid = c.Find("UID");
      const std::string id = uid != nullptr ? uid->value : std::string();
      if (c.Find("RECURRENCE-ID") != nullptr && !id.empty()) {
        overrides[id].push_back(&c);
      } else {
        masters.push_back(&c);
        hasMaster[id] = true;
      }
    }
    // An override whose master is not in the file stands as an event of its own.
    for (const Component& c : calendar.children)
      if (c.name == "VEVENT" && c.Find("RECURRENCE-ID") != nullptr && c.Find("UID") != nullptr &&
          !hasMaster[c.Find("UID")->value])
        masters.push_back(&c);
    Zones zones(calendar, lastDay);  // each zone built once for all events of the calendar
    for (const Component* m : masters) {
      EventDays e;
      const Property* uid = m->Find("UID");
      const int line = m->properties.empty() ? 0 : m->properties.front().line;
      e.uid = uid != nullptr ? uid->value : "(no UID, line " + std::to_string(line) + ")";
      try {
        if (Cancelled(*m)) throw Refused{"the event is cancelled"};
        const bool own = m->Find("RECURRENCE-ID") == nullptr;
        static const std::vector<const Component*> none;
        auto found = uid != nullptr && own ? overrides.find(uid->value) : overrides.end();
        Expand(*m, found == overrides.end() ? none : found->second, zones, firstDay, lastDay, e);
      } catch (const Refused& r) {
        e.refusal = r.reason;
        e.occurrences.clear();
      }
      out.push_back(std::move(e));
    }
  }
  return out;
}

}  // namespace mirt::ical
