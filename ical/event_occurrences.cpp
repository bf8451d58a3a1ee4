// Expanding each event of a file into its JST days.
#include "ical/event_occurrences.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/civil.h"
#include "ical/ical_time.h"
#include "ical/time_zone.h"
#include "ical/zone_names.h"

namespace mirt::ical {

namespace {

// Why an event is refused; the first reason given stands. The steps below give it and
// return false, or, deep in a computation, go on with a harmless value that is thrown
// away with the event. With it, the lines passed over, one reason per line.
class Refusal {
 public:
  bool Give(Reason reason) {
    if (!reason_) reason_ = std::move(reason);
    return false;
  }
  bool Given() const { return static_cast<bool>(reason_); }
  const Reason& Why() const { return reason_; }

  void Skip(Reason reason) {
    for (const Reason& s : skipped_)
      if (s.line == reason.line) return;
    skipped_.push_back(std::move(reason));
  }
  std::vector<Reason> TakeSkipped() { return std::move(skipped_); }

 private:
  Reason reason_;
  std::vector<Reason> skipped_;
};

// The zones of one calendar: its VTIMEZONEs by TZID, then the carried ones.
class Zones {
 public:
  Zones(const Component& calendar, std::int64_t lastDay) : calendar_(calendar), lastDay_(lastDay) {}

  // The zone of a TZID ("" is floating: JST); a zone it cannot have is refused, and JST
  // stands in for it meanwhile.
  const TimeZone& Of(const std::string& tzid, Refusal& refusal) {
    auto found = zones_.find(tzid);
    if (found != zones_.end()) return found->second;
    TimeZone zone = TimeZone::Fixed(kJstOffset);
    if (!tzid.empty()) {
      // The file's own definition wins; a TZID written with quotes, spaces or in
      // another case still names it.
      const Component* defined = nullptr;
      for (int exact = 1; exact >= 0 && defined == nullptr; --exact) {
        for (const Component& c : calendar_.children) {
          const Property* id = c.name == "VTIMEZONE" && !c.cutShort ? c.Find("TZID") : nullptr;
          if (id != nullptr && (exact ? id->value == tzid : SameZoneName(id->value, tzid)))
            defined = &c;
        }
      }
      Reason problem;
      if (defined != nullptr) {
        if (!TimeZone::FromComponent(*defined, lastDay_, zone, problem)) {
          problem.zone = tzid;
          refusal.Give(std::move(problem));
          return jst_;
        }
      } else if (!TimeZone::Known(tzid, lastDay_, zone)) {
        refusal.Give({ReasonCode::ZoneUnknown, 0, tzid});
        return jst_;
      }
    }
    return zones_.emplace(tzid, std::move(zone)).first->second;
  }

 private:
  const Component& calendar_;
  std::int64_t lastDay_;
  std::map<std::string, TimeZone> zones_;
  TimeZone jst_ = TimeZone::Fixed(kJstOffset);
};

// A start as the readers compare them: a day for an all-day event, a UTC moment else.
std::int64_t Key(const TimeValue& t, bool allDay, Zones& zones, Refusal& refusal) {
  if (allDay) return t.Day();
  if (t.utc) return t.seconds;
  return zones.Of(t.zone, refusal).WallToUtc(t.seconds);
}

bool ReadTime(const Property* p, const char* what, TimeValue& t, Refusal& refusal) {
  if (p == nullptr) return refusal.Give({ReasonCode::NoTime, 0, "", what});
  if (!ParseTimeProperty(*p, t))
    return refusal.Give({ReasonCode::ValueUnreadable, 0, "", what, p->value});
  return true;
}

// A time the event can do without (DTEND): false, and the line passed over, when it
// cannot be read.
bool ReadOptionalTime(const Property& p, TimeValue& t, Refusal& refusal) {
  if (ParseTimeProperty(p, t)) return true;
  refusal.Skip({ReasonCode::ValueUnreadable, p.line, "", p.name, p.value});
  return false;
}

bool ReadDuration(const Property& p, std::int64_t& seconds, Refusal& refusal) {
  if (ParseDuration(p.value, seconds)) return true;
  refusal.Skip({ReasonCode::ValueUnreadable, p.line, "", p.name, p.value});
  return false;
}

// The values of RDATE or EXDATE lines, each with the line's TZID and VALUE; an item that
// cannot be read is passed over with its line.
void ReadTimeList(const Component& event, const char* name, std::vector<TimeValue>& out,
                  Refusal& refusal) {
  for (const Property* p : event.All(name)) {
    for (std::string_view item : SplitList(p->value)) {
      Property one = *p;
      one.value.assign(item.substr(0, item.find('/')));  // a PERIOD's start
      TimeValue t;
      if (ParseTimeProperty(one, t))
        out.push_back(t);
      else
        refusal.Skip({ReasonCode::ValueUnreadable, p->line, "", name, std::string(item)});
    }
  }
}

// The lines of a component that cannot be read: the event is refused when one of them
// is its start, its rule or the occurrence it replaces, and passes over the others.
bool CheckBrokenLines(const Component& event, Refusal& refusal) {
  for (const Property& p : event.broken) {
    if (p.name == "DTSTART" || p.name == "RRULE" || p.name == "RECURRENCE-ID")
      return refusal.Give({ReasonCode::BrokenLine, p.line});
    refusal.Skip({ReasonCode::LineUnreadable, p.line});
  }
  return true;
}

std::string Text(const Component& event, const char* name) {
  const Property* p = event.Find(name);
  return p == nullptr ? std::string() : UnescapeText(p->value);
}

// One instance: its start, how many days an all-day one covers, its texts.
struct Instance {
  TimeValue start;
  std::int64_t days = 1;
  // A timed one's end as the file gives it, or (for the starts of a rule) its length.
  std::optional<TimeValue> end;
  std::optional<std::int64_t> seconds;
  std::string summary, location;
};

// An end or a length that cannot be read is passed over: the event is one day long.
void AllDaySpan(const Component& event, const TimeValue& start, std::int64_t& days,
                Refusal& refusal) {
  days = 1;
  TimeValue e;
  std::int64_t seconds = 0;
  if (const Property* end = event.Find("DTEND")) {
    if (ReadOptionalTime(*end, e, refusal)) days = std::max<std::int64_t>(1, e.Day() - start.Day());
  } else if (const Property* d = event.Find("DURATION")) {
    if (ReadDuration(*d, seconds, refusal))
      days = std::max<std::int64_t>(1, (seconds + kDaySeconds - 1) / kDaySeconds);
  }
}

bool InstanceOf(const Component& event, Instance& i, Refusal& refusal) {
  if (!CheckBrokenLines(event, refusal)) return false;
  if (!ReadTime(event.Find("DTSTART"), "DTSTART", i.start, refusal)) return false;
  TimeValue e;
  std::int64_t seconds = 0;
  if (i.start.isDate) {
    AllDaySpan(event, i.start, i.days, refusal);
    i.days = std::min<std::int64_t>(i.days, 366);
  } else if (const Property* end = event.Find("DTEND")) {
    if (ReadOptionalTime(*end, e, refusal)) i.end = e;
  } else if (const Property* d = event.Find("DURATION")) {
    if (ReadDuration(*d, seconds, refusal)) i.seconds = seconds;
  }
  i.summary = Text(event, "SUMMARY");
  i.location = Text(event, "LOCATION");
  return true;
}

bool Cancelled(const Component& event) {
  const Property* status = event.Find("STATUS");
  return status != nullptr && status->value == "CANCELLED";
}

void AddDays(const Instance& i, Zones& zones, std::int64_t firstDay, std::int64_t lastDay,
             std::vector<Occurrence>& out, Refusal& refusal) {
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
  const std::int64_t start = Key(i.start, false, zones, refusal);
  const std::int64_t jst = start + kJstOffset;
  TimeValue t;
  t.seconds = jst;
  const std::int64_t first = t.Day();
  std::int64_t length = 0;
  if (i.seconds) length = *i.seconds;
  else if (i.end) length = (i.end->isDate ? i.end->Day() * kDaySeconds - kJstOffset
                                          : Key(*i.end, false, zones, refusal)) - start;
  // The end in Japan; one at midnight is the 24:00 of the day before.
  const std::int64_t jstEnd = jst + std::max<std::int64_t>(0, length);
  t.seconds = jstEnd - 1;
  const std::int64_t last = length > 0 ? std::min(t.Day(), first + 366) : first;
  const int endMinutes = static_cast<int>((jstEnd - last * kDaySeconds) / 60);
  for (std::int64_t d = first; d <= last; ++d) {
    if (d < firstDay || d > lastDay) continue;
    Occurrence day = o;
    day.day = d;
    if (d == first) {
      day.timed = true;
      day.minutes = static_cast<int>((jst - first * kDaySeconds) / 60);
      if (last == first && length > 0) day.endMinutes = endMinutes;
    } else if (d == last) {
      day.endOnly = true;
      day.endMinutes = endMinutes;
    }
    out.push_back(day);
  }
}

bool Expand(const Component& master, const std::vector<const Component*>& overrides, Zones& zones,
            std::int64_t firstDay, std::int64_t lastDay, EventDays& result, Refusal& refusal) {
  Instance base;
  if (!InstanceOf(master, base, refusal)) return false;
  const bool allDay = base.start.isDate;
  // The starts of the set, by their key: DTSTART, the rule's days, RDATE; less EXDATE.
  std::map<std::int64_t, TimeValue> starts;
  starts.emplace(Key(base.start, allDay, zones, refusal), base.start);
  if (refusal.Given()) return false;
  const std::int64_t timeOfDay = base.start.seconds - base.start.Day() * kDaySeconds;
  const std::vector<const Property*> rules = master.All("RRULE");
  for (const Property* r : rules) {
    RecurrenceRule rule;
    Reason problem;
    if (!ParseRecurrenceRule(r->value, rule, problem)) return refusal.Give(std::move(problem));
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
        untilWall = base.start.utc
                        ? rule.until.seconds
                        : zones.Of(base.start.zone, refusal).UtcToWall(rule.until.seconds);
      }
      TimeValue u;
      u.seconds = untilWall - (allDay ? 0 : timeOfDay);
      untilDay = u.Day();
    }
    std::vector<std::int64_t> days;
    // Days of the event's own clock; a day more for the way to JST.
    if (!ExpandRule(rule, base.start.Day(), untilDay, lastDay + 1, days))
      return refusal.Give({ReasonCode::TooManyOccurrences});
    for (std::int64_t d : days) {
      TimeValue t = base.start;
      t.seconds = d * kDaySeconds + timeOfDay;
      starts.emplace(Key(t, allDay, zones, refusal), t);
    }
  }
  std::vector<TimeValue> added, excluded;
  ReadTimeList(master, "RDATE", added, refusal);
  ReadTimeList(master, "EXDATE", excluded, refusal);
  // Against a floating start, a time in UTC or a zone names the occurrence of the same
  // wall-clock time, as the common readers match it.
  const bool floating = !allDay && !base.start.utc && base.start.zone.empty();
  for (const TimeValue& t : added) {
    TimeValue s = t;
    if (allDay != t.isDate) {  // a date given to a timed event: its day at DTSTART's time
      s = base.start;
      s.seconds = t.Day() * kDaySeconds + timeOfDay;
    }
    starts.emplace(Key(s, allDay, zones, refusal), s);
  }
  auto remove = [&](TimeValue t) {
    if (floating && !t.isDate) {
      t.utc = false;
      t.zone.clear();
    }
    if (allDay || !t.isDate) {
      starts.erase(Key(t, allDay, zones, refusal));
      return;
    }
    // A date excludes the timed starts on that day of the event's clock.
    for (auto it = starts.begin(); it != starts.end();) {
      TimeValue wall;
      wall.seconds =
          base.start.utc ? it->first : zones.Of(base.start.zone, refusal).UtcToWall(it->first);
      it = wall.Day() == t.Day() ? starts.erase(it) : std::next(it);
    }
  };
  for (const TimeValue& t : excluded) remove(t);
  std::vector<Instance> moved;
  for (const Component* o : overrides) {
    TimeValue id;
    if (!ReadTime(o->Find("RECURRENCE-ID"), "RECURRENCE-ID", id, refusal)) return false;
    remove(id);
    if (Cancelled(*o)) continue;
    if (!InstanceOf(*o, moved.emplace_back(), refusal)) return false;
  }
  if (refusal.Given()) return false;
  // Each start of the set keeps the first one's length.
  if (!allDay && base.end) {
    const std::int64_t from = Key(base.start, false, zones, refusal);
    base.seconds = (base.end->isDate ? base.end->Day() * kDaySeconds - kJstOffset
                                     : Key(*base.end, false, zones, refusal)) - from;
    base.end.reset();
  }
  for (const auto& [key, start] : starts) {
    Instance i = base;
    i.start = start;
    AddDays(i, zones, firstDay, lastDay, result.occurrences, refusal);
  }
  for (const Instance& i : moved) AddDays(i, zones, firstDay, lastDay, result.occurrences, refusal);
  if (refusal.Given()) return false;
  if (result.occurrences.size() > 1)
    std::stable_sort(result.occurrences.begin(), result.occurrences.end(),
                     [](const Occurrence& a, const Occurrence& b) {
                       return a.day != b.day ? a.day < b.day : a.minutes < b.minutes;
                     });
  return true;
}

// The day of a DTSTART as "YYYY-MM-DD": as written, or in Japan for a time in UTC.
std::string DateOf(const Property* start) {
  TimeValue t;
  if (start == nullptr || !ParseTimeProperty(*start, t)) return {};
  if (t.utc) t.seconds += kJstOffset;
  const CivilDate c = CivilFromDays(t.Day());
  const int y = c.year % 10000;
  const char text[10] = {static_cast<char>('0' + y / 1000), static_cast<char>('0' + y / 100 % 10),
                         static_cast<char>('0' + y / 10 % 10), static_cast<char>('0' + y % 10), '-',
                         static_cast<char>('0' + c.month / 10), static_cast<char>('0' + c.month % 10),
                         '-', static_cast<char>('0' + c.day / 10), static_cast<char>('0' + c.day % 10)};
  return std::string(text, 10);
}

}  // namespace

std::vector<EventDays> EventsInRange(const std::vector<Component>& calendars, std::int64_t firstDay,
                                     std::int64_t lastDay) {
  std::vector<EventDays> out;
  std::size_t count = 0;
  for (const Component& calendar : calendars) count += calendar.children.size();
  out.reserve(count);
  for (const Component& calendar : calendars) {
    // Masters in file order, and the overrides of each UID.
    // (The UIDs are views of the calendar's own values.)
    std::vector<const Component*> masters, joined;
    std::unordered_map<std::string_view, std::vector<const Component*>> overrides;
    std::unordered_set<std::string_view> hasMaster;
    for (const Component& c : calendar.children) {
      if (c.name != "VEVENT") continue;
      const Property* uid = c.Find("UID");
      const std::string_view id = uid != nullptr ? std::string_view(uid->value) : std::string_view();
      if (c.cutShort) {  // refused as it stands, never joined to a master
        masters.push_back(&c);
      } else if (!id.empty() && c.Find("RECURRENCE-ID") != nullptr) {
        overrides[id].push_back(&c);
        joined.push_back(&c);
      } else {
        masters.push_back(&c);
        hasMaster.insert(id);
      }
    }
    // An override whose master is not in the file stands as an event of its own.
    for (const Component* c : joined)
      if (!hasMaster.contains(c->Find("UID")->value)) masters.push_back(c);
    Zones zones(calendar, lastDay);  // each zone built once for all events of the calendar
    for (const Component* m : masters) {
      EventDays e;
      const Property* uid = m->Find("UID");
      const int line = m->properties.empty() ? m->line : m->properties.front().line;
      e.hasUid = uid != nullptr;
      if (const Property* rid = m->Find("RECURRENCE-ID")) e.recurrenceId = rid->value;
      if (uid != nullptr) e.uid = uid->value;
      e.line = line;
      e.title = Text(*m, "SUMMARY");
      e.date = DateOf(m->Find("DTSTART"));
      Refusal refusal;
      if (m->cutShort) {
        refusal.Give({ReasonCode::NotClosed, 0, "", m->name});
      } else if (Cancelled(*m)) {
        refusal.Give({ReasonCode::Cancelled});
      } else {
        const bool own = m->Find("RECURRENCE-ID") == nullptr;
        static const std::vector<const Component*> none;
        auto found = uid != nullptr && own ? overrides.find(std::string_view(uid->value))
                                           : overrides.end();
        Expand(*m, found == overrides.end() ? none : found->second, zones, firstDay, lastDay, e,
               refusal);
      }
      if (refusal.Given()) {
        e.refusal = refusal.Why();
        e.occurrences.clear();
      } else {
        e.skipped = refusal.TakeSkipped();
      }
      out.push_back(std::move(e));
    }
  }
  return out;
}

}  // namespace mirt::ical
