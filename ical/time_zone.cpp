// Building the transitions of a zone and finding its offset at a moment.
#include "ical/time_zone.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "engine/base/civil.h"
#include "ical/ical_time.h"
#include "ical/recurrence_rule.h"
#include "ical/zone_names.h"

namespace mirt::ical {

namespace {

// The daylight-saving rules the carried zones follow, as they stand today.
enum DstRule { DST_NONE, DST_EU, DST_US, DST_AU, DST_NZ };

// One row of the table below. Only the standard offset is stored; Known puts daylight time one
// hour ahead of it.
struct KnownZone {
  const char* name;
  int standardMinutes;  // east of UTC
  DstRule dst;
};

// Minutes are fine enough for zones off the full hour, such as 330 for Asia/Kolkata (5:30). Known
// turns them into the seconds TimeZone works in.
constexpr KnownZone kKnownZones[] = {
    {"UTC", 0, DST_NONE},
    {"Etc/UTC", 0, DST_NONE},
    {"GMT", 0, DST_NONE},
    {"Etc/GMT", 0, DST_NONE},
    {"Asia/Tokyo", 540, DST_NONE},
    {"Japan", 540, DST_NONE},
    {"Tokyo Standard Time", 540, DST_NONE},
    {"Asia/Seoul", 540, DST_NONE},
    {"Asia/Shanghai", 480, DST_NONE},
    {"Asia/Hong_Kong", 480, DST_NONE},
    {"Asia/Taipei", 480, DST_NONE},
    {"Asia/Singapore", 480, DST_NONE},
    {"Asia/Manila", 480, DST_NONE},
    {"Asia/Kuala_Lumpur", 480, DST_NONE},
    {"Australia/Perth", 480, DST_NONE},
    {"Asia/Bangkok", 420, DST_NONE},
    {"Asia/Ho_Chi_Minh", 420, DST_NONE},
    {"Asia/Jakarta", 420, DST_NONE},
    {"Asia/Kolkata", 330, DST_NONE},
    {"Asia/Calcutta", 330, DST_NONE},
    {"Asia/Kathmandu", 345, DST_NONE},
    {"Asia/Dubai", 240, DST_NONE},
    {"Europe/Moscow", 180, DST_NONE},
    {"Europe/Istanbul", 180, DST_NONE},
    {"America/Sao_Paulo", -180, DST_NONE},
    {"America/Phoenix", -420, DST_NONE},
    {"Pacific/Honolulu", -600, DST_NONE},
    {"Australia/Brisbane", 600, DST_NONE},
    {"Europe/London", 0, DST_EU},
    {"Europe/Dublin", 0, DST_EU},
    {"Europe/Lisbon", 0, DST_EU},
    {"Europe/Paris", 60, DST_EU},
    {"Europe/Berlin", 60, DST_EU},
    {"Europe/Vienna", 60, DST_EU},
    {"Europe/Zurich", 60, DST_EU},
    {"Europe/Rome", 60, DST_EU},
    {"Europe/Madrid", 60, DST_EU},
    {"Europe/Amsterdam", 60, DST_EU},
    {"Europe/Brussels", 60, DST_EU},
    {"Europe/Luxembourg", 60, DST_EU},
    {"Europe/Vaduz", 60, DST_EU},
    {"Europe/Stockholm", 60, DST_EU},
    {"Europe/Oslo", 60, DST_EU},
    {"Europe/Copenhagen", 60, DST_EU},
    {"Europe/Prague", 60, DST_EU},
    {"Europe/Warsaw", 60, DST_EU},
    {"Europe/Budapest", 60, DST_EU},
    {"Europe/Athens", 120, DST_EU},
    {"Europe/Helsinki", 120, DST_EU},
    {"Europe/Kyiv", 120, DST_EU},
    {"Europe/Kiev", 120, DST_EU},
    {"Europe/Bucharest", 120, DST_EU},
    {"Europe/Sofia", 120, DST_EU},
    {"Europe/Riga", 120, DST_EU},
    {"Europe/Tallinn", 120, DST_EU},
    {"Europe/Vilnius", 120, DST_EU},
    {"America/New_York", -300, DST_US},
    {"America/Toronto", -300, DST_US},
    {"America/Detroit", -300, DST_US},
    {"America/Chicago", -360, DST_US},
    {"America/Winnipeg", -360, DST_US},
    {"America/Denver", -420, DST_US},
    {"America/Edmonton", -420, DST_US},
    {"America/Los_Angeles", -480, DST_US},
    {"America/Vancouver", -480, DST_US},
    {"America/Anchorage", -540, DST_US},
    {"Australia/Sydney", 600, DST_AU},
    {"Australia/Melbourne", 600, DST_AU},
    {"Australia/Hobart", 600, DST_AU},
    {"Australia/Adelaide", 570, DST_AU},
    {"Pacific/Auckland", 720, DST_NZ},
};

// One yearly change: the month, the n-th (or last, -1) Sunday, and the wall time of the
// clock before the change, in seconds after midnight.
struct YearlyChange {
  int month, sunday, wallSeconds;
};

// With a positive n, the first Sunday is found and whole weeks are added. 1 March 2024 is a Friday
// (5), so (7 - 5) % 7 = 2 leads to the 3rd, and n = 2 to the 10th. Otherwise it steps back from
// the month's last day to its Sunday.
std::int64_t SundayOf(int year, int month, int n) {
  if (n > 0) {
    const std::int64_t first = DaysFromCivil(year, month, 1);
    return first + (7 - WeekdayFromDays(first)) % 7 + 7 * (n - 1);
  }
  const std::int64_t last = DaysFromCivil(year, month, DaysInMonth(year, month));
  return last - WeekdayFromDays(last);
}

}  // namespace

// With no transitions, both lookups fall back to initial_ at every moment.
TimeZone TimeZone::Fixed(int offset) {
  TimeZone zone;
  zone.initial_ = offset;
  return zone;
}

// Finds the first transition after `utc` and takes the one before it. At the very second of a
// change the new offset already holds. The search needs the transitions sorted.
int TimeZone::OffsetAtUtc(std::int64_t utc) const {
  auto it = std::upper_bound(transitions_.begin(), transitions_.end(), utc,
                             [](std::int64_t t, const Transition& x) { return t < x.utc; });
  return it == transitions_.begin() ? initial_ : std::prev(it)->offsetTo;
}

// Works like OffsetAtUtc but compares with the clock before each change. When New York goes back
// at 02:00, the repeated 01:30 is still below that, so it takes the daylight offset, its first
// occurrence.
int TimeZone::OffsetAtWall(std::int64_t wall) const {
  auto it = std::upper_bound(transitions_.begin(), transitions_.end(), wall,
                             [](std::int64_t t, const Transition& x) { return t < x.wall; });
  return it == transitions_.begin() ? initial_ : std::prev(it)->offsetTo;
}

bool TimeZone::Known(std::string_view name, std::int64_t lastDay, TimeZone& out) {
  const KnownZone* found = nullptr;
  // Candidates are tried in the order given, and the first one found in the table ends the search.
  for (const std::string& candidate : ZoneNameCandidates(name)) {
    for (const KnownZone& k : kKnownZones)
      if (SameZoneName(candidate, k.name)) found = &k;
    if (found != nullptr) break;
  }
  if (found == nullptr) {
    int offset = 0;
    // An offset spelled in the name is tried only after the table has no match, so a listed name
    // keeps its daylight rules.
    if (!FixedOffsetOfName(name, offset)) return false;
    out = Fixed(offset);
    return true;
  }
  out = Fixed(found->standardMinutes * 60);
  if (found->dst == DST_NONE) return true;
  const int standard = found->standardMinutes * 60, daylight = standard + 3600;
  // Into daylight time and back, each at the wall time before the change.
  YearlyChange on{}, off{};
  switch (found->dst) {
    case DST_EU:  // 01:00 UTC on the last Sundays of March and October
      // The moment is fixed in UTC, so the wall time depends on the zone: Berlin changes at 3600 +
      // 3600, 02:00, and goes back at 3600 + 7200, 03:00. London does so at 01:00 and 02:00.
      on = {3, -1, 3600 + standard};
      off = {10, -1, 3600 + daylight};
      break;
    case DST_US: on = {3, 2, 2 * 3600}; off = {11, 1, 2 * 3600}; break;
    // The return is read on the daylight clock: 03:00 there is 02:00 standard time.
    case DST_AU: on = {10, 1, 2 * 3600}; off = {4, 1, 3 * 3600}; break;
    case DST_NZ: on = {9, -1, 2 * 3600}; off = {4, 1, 3 * 3600}; break;
    case DST_NONE: break;
  }
  // One year past lastDay is built as well, up to the year 9999.
  const int lastYear = std::min<int>(9999, CivilFromDays(lastDay).year + 1);
  for (int year = 1970; year <= lastYear; ++year) {
    const std::int64_t onWall = SundayOf(year, on.month, on.sunday) * kDaySeconds + on.wallSeconds;
    const std::int64_t offWall =
        SundayOf(year, off.month, off.sunday) * kDaySeconds + off.wallSeconds;
    // Each wall time is turned into UTC with the offset in force before the change. For New York,
    // 02:00 is 07:00 UTC going into daylight time and 06:00 UTC coming back.
    out.transitions_.push_back({onWall - standard, onWall, daylight});
    out.transitions_.push_back({offWall - daylight, offWall, standard});
  }
  // For the southern zones the October or September change was added before the April one of the
  // same year, and the lookups need time order.
  std::sort(out.transitions_.begin(), out.transitions_.end(),
            [](const Transition& a, const Transition& b) { return a.utc < b.utc; });
  // In the southern zones the year begins in daylight time.
  out.initial_ = out.transitions_.front().offsetTo == daylight ? standard : daylight;
  return true;
}

namespace {

// What a VTIMEZONE's transitions depend on, its file positions aside: every name,
// parameter and value of it and of its parts, each with its length before it, and
// whether a part holds a broken line.
void AppendZoneKey(const Component& c, std::string& key) {
  auto put = [&key](std::string_view text) {
    // The length keeps neighbouring texts apart: "ab","c" gives 2:ab1:c, while "a","bc" gives
    // 1:a2:bc. Without it, different zones could share a key.
    key += std::to_string(text.size());
    key += ':';
    key += text;
  };
  put(c.name);
  // Only the presence of a broken line is noted, not its number, so the same zone elsewhere in a
  // file has the same key.
  if (c.brokenLine != 0) key += '!';
  for (const Property& p : c.properties) {
    key += p.broken ? 'B' : 'P';
    put(p.name);
    for (const auto& [name, value] : p.params) {
      key += '=';
      put(name);
      put(value);
    }
    put(p.value);
  }
  for (const Component& child : c.children) {
    key += '{';
    AppendZoneKey(child, key);
    key += '}';
  }
}

// Zones already built, by their key: a server sends the same VTIMEZONE with every event,
// and the yearly rules of each take a walk over every day up to the last one.
constexpr std::size_t kZonesKept = 32;
// Guards the map of BuiltZones; hold it for as long as the returned reference or an iterator into
// the map is in use.
std::mutex zonesLock;
std::map<std::string, TimeZone>& BuiltZones() {
  static std::map<std::string, TimeZone> zones;
  return zones;
}

}  // namespace

bool TimeZone::FromComponent(const Component& vtimezone, std::int64_t lastDay, TimeZone& out,
                             Reason& problem) {
  out = TimeZone{};
  if (vtimezone.brokenLine != 0) {
    problem = {ReasonCode::ZoneBrokenLine, vtimezone.brokenLine};
    return false;
  }
  // lastDay is part of the key because it decides how far the transitions reach; a zone built for
  // an earlier day would lack later changes.
  std::string key = std::to_string(lastDay) + ';';
  AppendZoneKey(vtimezone, key);
  {
    // The lock is let go before the zone is built, so a long expansion doesn't hold up other
    // threads. Two may then build the same zone; emplace keeps the first.
    const std::lock_guard<std::mutex> hold(zonesLock);
    const auto built = BuiltZones().find(key);
    if (built != BuiltZones().end()) {
      out = built->second;
      return true;
    }
  }
  for (const Component& o : vtimezone.children) {
    if (o.name != "STANDARD" && o.name != "DAYLIGHT") continue;
    const Property* start = o.Find("DTSTART");
    const Property* from = o.Find("TZOFFSETFROM");
    const Property* to = o.Find("TZOFFSETTO");
    TimeValue onset;
    int offsetFrom = 0, offsetTo = 0;
    // The null tests must come before the pointers are used. One unreadable part refuses the whole
    // zone.
    if (o.brokenLine != 0 || start == nullptr || from == nullptr || to == nullptr ||
        !ParseTimeProperty(*start, onset) || !ParseUtcOffset(from->value, offsetFrom) ||
        !ParseUtcOffset(to->value, offsetTo)) {
      problem = {ReasonCode::ZonePartUnreadable, 0, "", o.name};
      return false;
    }
    // DTSTART is a change of its own, even if the RRULE doesn't give its day. If the rule does,
    // two equal transitions result, both leading to the same offset.
    std::vector<std::int64_t> walls{onset.seconds};
    for (const Property* r : o.All("RDATE")) {
      for (std::string_view item : SplitList(r->value)) {
        TimeValue t;
        if (!ParseTimeText(item.substr(0, item.find('/')), false, t)) {
          problem = {ReasonCode::ZoneDateUnreadable};
          return false;
        }
        // The walls are times on the clock before the change, so a UTC date is shifted by
        // offsetFrom.
        walls.push_back(t.utc ? t.seconds + offsetFrom : t.seconds);
      }
    }
    for (const Property* r : o.All("RRULE")) {
      RecurrenceRule rule;
      if (!ParseRecurrenceRule(r->value, rule, problem)) return false;
      const std::int64_t timeOfDay = onset.seconds - onset.Day() * kDaySeconds;
      std::int64_t untilDay = INT64_MAX / 4;
      if (rule.hasUntil) {
        const std::int64_t untilWall =
            rule.until.utc ? rule.until.seconds + offsetFrom : rule.until.seconds;
        TimeValue u;
        // Taking off the time of day makes the last day one whose change still falls within UNTIL.
        // With changes at 02:00 and UNTIL at 01:00 on the 28th, the result is 23:00 on the 27th,
        // so the 27th is the last.
        u.seconds = untilWall - (rule.until.isDate ? 0 : timeOfDay);
        untilDay = rule.until.isDate ? rule.until.Day() : u.Day();
      }
      std::vector<std::int64_t> days;
      // The 400 days go more than a year past lastDay, so that a yearly rule also gives its next
      // change.
      if (!ExpandRule(rule, onset.Day(), untilDay, lastDay + 400, days)) {
        problem = {ReasonCode::ZoneTooManyChanges};
        return false;
      }
      for (std::int64_t d : days) walls.push_back(d * kDaySeconds + timeOfDay);
    }
    for (std::int64_t wall : walls) out.transitions_.push_back({wall - offsetFrom, wall, offsetTo});
  }
  if (out.transitions_.empty()) {
    problem = {ReasonCode::ZoneWithoutParts};
    return false;
  }
  // Parts come in file order, each with its own run of dates; sorting weaves them into the one
  // sequence the lookups search.
  std::sort(out.transitions_.begin(), out.transitions_.end(),
            [](const Transition& a, const Transition& b) { return a.utc < b.utc; });
  // Before its first change a zone keeps the offset that change starts from.
  const Transition& first = out.transitions_.front();
  // The wall time was made from UTC plus offsetFrom, so the difference gives back the offsetFrom
  // of the earliest change.
  out.initial_ = static_cast<int>(first.wall - first.utc);
  const std::lock_guard<std::mutex> hold(zonesLock);
  // A full store is emptied as a whole. Callers hold copies, so zones handed out before are not
  // affected.
  if (BuiltZones().size() >= kZonesKept) BuiltZones().clear();
  // Only a finished zone gets here, after sorting and with initial_ set; failures are not stored
  // and are worked out anew each time.
  BuiltZones().emplace(std::move(key), out);
  return true;
}

}  // namespace mirt::ical
