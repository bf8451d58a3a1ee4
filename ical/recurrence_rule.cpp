// Reading and expanding recurrence rules, period by period as RFC 5545 describes.
#include "ical/recurrence_rule.h"

#include <algorithm>
#include <climits>

#include "engine/base/civil.h"
#include "ical/content_line.h"

namespace mirt::ical {

namespace {

// Turns the text of a recurrence rule into a RecurrenceRule, and that rule into a sorted list of
// day numbers. Parsing stops at the first part it can't accept and reports it as a Reason.
// Expansion then walks one day, week, month or year at a time from the start, tests each day of
// the period against the rule, and stops at a bound, at COUNT or at the work limit. It relies on
// the ranges the parser enforces, above all an interval of at least 1, without which the walk
// would not advance. Weekdays are numbered by their index in this table.
constexpr const char* kWeekdays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
constexpr std::int64_t kWorkLimit = 20'000'000;  // days looked at per expansion

int WeekdayCode(std::string_view code) {
  for (int i = 0; i < 7; ++i)
    if (code == kWeekdays[i]) return i;
  return -1;
}

// Takes one optional sign and 1 to 9 digits, then checks the range. `out` is written only on
// success, so a refused number leaves the caller's default alone.
bool Integer(std::string_view text, int lo, int hi, int& out) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 9) return false;
  long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The loop runs one step past the end so that the last part is closed like the others. "A;;B"
  // gives three parts, the middle one empty.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != at) continue;
    parts.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

// Values are appended, so a part given twice in a rule adds to its list. An empty item, as in
// "1,,2", fails in Integer.
bool IntegerList(std::string_view text, int lo, int hi, bool zeroAllowed, std::vector<int>& out) {
  for (std::string_view part : Split(text, ',')) {
    int v = 0;
    if (!Integer(part, lo, hi, v) || (v == 0 && !zeroAllowed)) return false;
    out.push_back(v);
  }
  return !out.empty();
}

// The position of a day among the same weekdays of its month (or year), from the start
// and from the end.
struct Positions {
  int forward, backward;
};

// Index 30 of 31 days gives 5 and -1: the fifth such weekday and the last. Index 0 gives 1 and -5.
Positions PositionIn(int index, int length) {  // index 0-based within a span of days
  return {index / 7 + 1, -((length - 1 - index) / 7 + 1)};
}

}  // namespace

bool ParseRecurrenceRule(std::string_view text, RecurrenceRule& rule, Reason& problem) {
  rule = RecurrenceRule{};
  bool haveFreq = false;
  for (std::string_view part : Split(text, ';')) {
    // An empty part is passed over, so a semicolon at the end of the rule does no harm.
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) {
      problem = {ReasonCode::RulePartWithoutValue, 0, "", "", std::string(part)};
      return false;
    }
    const std::string name = AsciiUpper(part.substr(0, eq));
    const std::string value = AsciiUpper(part.substr(eq + 1));
    bool ok = true;
    if (name == "FREQ") {
      haveFreq = true;
      if (value == "DAILY") rule.freq = FREQ_DAILY;
      else if (value == "WEEKLY") rule.freq = FREQ_WEEKLY;
      else if (value == "MONTHLY") rule.freq = FREQ_MONTHLY;
      else if (value == "YEARLY") rule.freq = FREQ_YEARLY;
      else {
        problem = {ReasonCode::RuleFrequencyUnsupported, 0, "", "", value};
        return false;
      }
    } else if (name == "INTERVAL") {
      ok = Integer(value, 1, 100000, rule.interval);
    } else if (name == "COUNT") {
      ok = Integer(value, 1, 1000000, rule.count);
    } else if (name == "UNTIL") {
      rule.hasUntil = true;
      ok = ParseTimeText(value, false, rule.until);
    } else if (name == "BYMONTH") {
      ok = IntegerList(value, 1, 12, false, rule.byMonth);
    } else if (name == "BYMONTHDAY") {
      ok = IntegerList(value, -31, 31, false, rule.byMonthDay);
    } else if (name == "BYSETPOS") {
      // 366 is the number of days in a leap year, the longest period a rule can pick from.
      ok = IntegerList(value, -366, 366, false, rule.bySetPos);
    } else if (name == "WKST") {
      rule.weekStart = WeekdayCode(value);
      ok = rule.weekStart >= 0;
    } else if (name == "BYDAY") {
      for (std::string_view item : Split(value, ',')) {
        // The last two characters are the weekday and what stands before them the ordinal: "-1FR"
        // is weekday 5, ordinal -1. A shorter item would make the substr position wrap.
        if (item.size() < 2) {
          ok = false;
          break;
        }
        WeekdayNumber w;
        w.weekday = WeekdayCode(item.substr(item.size() - 2));
        std::string_view ordinal = item.substr(0, item.size() - 2);
        // A missing ordinal stays 0, meaning every such weekday, so a written 0 must be refused or
        // it would read the same.
        if (w.weekday < 0 || (!ordinal.empty() && (!Integer(ordinal, -53, 53, w.ordinal) ||
                                                    w.ordinal == 0))) {
          ok = false;
          break;
        }
        rule.byDay.push_back(w);
      }
      ok = ok && !rule.byDay.empty();
    } else {
      problem = {ReasonCode::RulePartUnsupported, 0, "", name};
      return false;
    }
    if (!ok) {
      problem = {ReasonCode::RulePartUnreadable, 0, "", name, value};
      return false;
    }
  }
  if (!haveFreq) {
    problem = {ReasonCode::RuleWithoutFrequency};
    return false;
  }
  // COUNT is at least 1 when given, so a count above 0 shows that the part was there.
  if (rule.count > 0 && rule.hasUntil) {
    problem = {ReasonCode::RuleCountAndUntil};
    return false;
  }
  return true;
}

// A true result may come with an empty list. On false, `days` holds what was found before the work
// limit was reached.
bool ExpandRule(const RecurrenceRule& given, std::int64_t startDay, std::int64_t untilDay,
                std::int64_t lastDay, std::vector<std::int64_t>& days) {
  days.clear();
  RecurrenceRule rule = given;
  const CivilDate start = CivilFromDays(startDay);
  // The defaults of a rule without day parts: DTSTART's day (and month), its weekday.
  if (rule.byMonthDay.empty() && rule.byDay.empty()) {
    if (rule.freq == FREQ_YEARLY) {
      if (rule.byMonth.empty()) rule.byMonth.push_back(start.month);
      rule.byMonthDay.push_back(start.day);
    } else if (rule.freq == FREQ_MONTHLY) {
      // A start on the 31st gives nothing in shorter months: no day there matches, and none is
      // moved to the month's end.
      rule.byMonthDay.push_back(start.day);
    } else if (rule.freq == FREQ_WEEKLY) {
      rule.byDay.push_back({WeekdayFromDays(startDay), 0});
    }
  }
  // A yearly rule counts its weekday ordinals through the whole year, unless BYMONTH is given;
  // then they count within each month, as for a monthly rule. Daily and weekly rules ignore
  // ordinals, so 2MO acts as MO.
  const bool yearlyOrdinals = rule.freq == FREQ_YEARLY && rule.byMonth.empty();
  const bool ordinalsCount = rule.freq == FREQ_MONTHLY || rule.freq == FREQ_YEARLY;
  // Each part that is present must accept the day, while within one part a single fitting value is
  // enough.
  auto matches = [&](std::int64_t z) {
    const CivilDate c = CivilFromDays(z);
    if (!rule.byMonth.empty() &&
        std::find(rule.byMonth.begin(), rule.byMonth.end(), c.month) == rule.byMonth.end())
      return false;
    if (!rule.byMonthDay.empty()) {
      const int dim = DaysInMonth(c.year, c.month);
      bool any = false;
      // Negative days count from the month's end: in a 31-day month, day 31 gives 31 - 31 - 1 = -1
      // and day 1 gives -31.
      for (int n : rule.byMonthDay) any = any || n == c.day || n == c.day - dim - 1;
      if (!any) return false;
    }
    if (!rule.byDay.empty()) {
      const int weekday = WeekdayFromDays(z);
      Positions at{0, 0};
      bool positioned = false;
      bool any = false;
      for (const WeekdayNumber& w : rule.byDay) {
        if (w.weekday != weekday) continue;
        if (w.ordinal == 0 || !ordinalsCount) {
          any = true;
          break;
        }
        if (!positioned) {
          if (yearlyOrdinals) {
            const int length = IsLeapYear(c.year) ? 366 : 365;
            at = PositionIn(static_cast<int>(z - DaysFromCivil(c.year, 1, 1)), length);
          } else {
            at = PositionIn(c.day - 1, DaysInMonth(c.year, c.month));
          }
          positioned = true;
        }
        if (w.ordinal == at.forward || w.ordinal == at.backward) {
          any = true;
          break;
        }
      }
      if (!any) return false;
    }
    return true;
  };

  std::int64_t work = 0;
  int counted = 0;
  std::vector<std::int64_t> candidates;
  for (std::int64_t period = 0;; ++period) {
    // The days of the period.
    std::int64_t first = 0, length = 0;
    const std::int64_t step = period * rule.interval;
    switch (rule.freq) {
      case FREQ_DAILY:
        first = startDay + step;
        length = 1;
        break;
      case FREQ_WEEKLY: {
        // Weeks begin on weekStart, which decides the weeks an INTERVAL above 1 skips. A Sunday
        // start with Monday weeks goes back (0 - 1 + 7) % 7 = 6 days.
        const int back = (WeekdayFromDays(startDay) - rule.weekStart + 7) % 7;
        first = startDay - back + 7 * step;
        length = 7;
        break;
      }
      case FREQ_MONTHLY: {
        // Months are counted from 0 so that division carries the year: November 2024 plus 3 is 10
        // + 3 = 13, which gives 2025 and month 2.
        const std::int64_t months = (start.month - 1) + step;
        const std::int64_t y = start.year + months / 12;
        const int m = static_cast<int>(months % 12) + 1;
        if (y > 9999) return true;
        first = DaysFromCivil(y, m, 1);
        length = DaysInMonth(y, m);
        break;
      }
      case FREQ_YEARLY: {
        const std::int64_t y = start.year + step;
        if (y > 9999) return true;
        first = DaysFromCivil(y, 1, 1);
        length = IsLeapYear(y) ? 366 : 365;
        break;
      }
    }
    if (first > lastDay || first > untilDay) return true;
    // The whole period is charged before any day is tested, so a rule that never matches, such as
    // 30 February, also comes to an end.
    work += length;
    if (work > kWorkLimit) return false;
    candidates.clear();
    for (std::int64_t z = first; z < first + length; ++z)
      if (matches(z)) candidates.push_back(z);
    // Positions are picked from the full period, including days before startDay; dropping those
    // first would shift the positions in the first period.
    if (!rule.bySetPos.empty()) {
      std::vector<std::int64_t> chosen;
      const int n = static_cast<int>(candidates.size());
      for (int pos : rule.bySetPos) {
        const int index = pos > 0 ? pos - 1 : n + pos;
        if (index >= 0 && index < n) chosen.push_back(candidates[static_cast<std::size_t>(index)]);
      }
      // Positions may come in any order and meet on one day: with five candidates, 1 and -5 both
      // choose index 0. Sorting and removing doubles keeps the result in order and COUNT right.
      std::sort(chosen.begin(), chosen.end());
      chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
      candidates.swap(chosen);
    }
    for (std::int64_t z : candidates) {
      if (z < startDay) continue;
      if (z > untilDay || z > lastDay) return true;
      days.push_back(z);
      if (rule.count > 0 && ++counted >= rule.count) return true;
    }
  }
}

}  // namespace mirt::ical
