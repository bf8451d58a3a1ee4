// Reading iCalendar time values.
#include "ical/ical_time.h"

#include "engine/base/civil.h"

namespace mirt::ical {

namespace {

// Reads exactly `count` digits and takes no sign or blank. The length check comes first so that
// the loop cannot run past the end. After a false return `out` may hold a partial number, so
// callers use it only on true.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::int64_t TimeValue::Day() const {
  // Rounds down, also before 1970, where plain division would round towards zero: -1 gives -(86400
  // / 86400) = -1, and -86401 gives -2.
  return seconds >= 0 ? seconds / kDaySeconds : -((-seconds + kDaySeconds - 1) / kDaySeconds);
}

bool ParseTimeText(std::string_view text, bool dateOnly, TimeValue& out) {
  int y = 0, m = 0, d = 0;
  if (!Digits(text, 0, 4, y) || !Digits(text, 4, 2, m) || !Digits(text, 6, 2, d)) return false;
  if (!IsExistingDate(y, m, d)) return false;
  // The day's midnight comes first; a time of day is added only once it has been read in full.
  out.seconds = DaysFromCivil(y, m, d) * kDaySeconds;
  out.utc = false;
  if (text.size() == 8) {
    out.isDate = true;
    return true;
  }
  if (dateOnly) return false;
  int hh = 0, mm = 0, ss = 0;
  if (text.size() < 15 || text[8] != 'T' || !Digits(text, 9, 2, hh) || !Digits(text, 11, 2, mm) ||
      !Digits(text, 13, 2, ss))
    return false;
  if (hh > 23 || mm > 59 || ss > 60) return false;
  if (text.size() == 16) {
    if (text[15] != 'Z' && text[15] != 'z') return false;
    out.utc = true;
  } else if (text.size() != 15) {
    return false;
  }
  out.isDate = false;
  // A leap second, 60, counts as 59, so 23:59:60 stays on its own day.
  out.seconds += hh * 3600 + mm * 60 + (ss == 60 ? 59 : ss);
  return true;
}

bool ParseTimeProperty(const Property& p, TimeValue& out) {
  std::string_view value = p.value;
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  std::string zone = p.Param("TZID");
  if (!ParseTimeText(value, false, out)) {
    // An unquoted TZID that holds a ':' ("(UTC+07:00) Bangkok, Hanoi, Jakarta") ends at
    // the value's last ':'.
    const std::size_t colon = value.rfind(':');
    if (zone.empty() || colon == std::string_view::npos ||
        !ParseTimeText(value.substr(colon + 1), false, out))
      return false;
    // Puts the split zone name together again: a zone of "(UTC+07" and a value of "00)
    // Bangkok:20240305T090000" give "(UTC+07:00) Bangkok".
    zone.append(":").append(value.substr(0, colon));
  }
  // A date-time under VALUE=DATE reads as its date, as the common readers take it.
  if (AsciiUpper(p.Param("VALUE")) == "DATE" && !out.isDate) {
    // Day() rounds down to the midnight that a date's `seconds` must hold.
    out.seconds = out.Day() * kDaySeconds;
    out.isDate = true;
    out.utc = false;
  }
  out.zone = out.isDate || out.utc ? std::string() : std::move(zone);
  return true;
}

bool ParseUtcOffset(std::string_view text, int& seconds) {
  if (text.size() != 5 && text.size() != 7) return false;
  if (text[0] != '+' && text[0] != '-') return false;
  int hh = 0, mm = 0, ss = 0;
  if (!Digits(text, 1, 2, hh) || !Digits(text, 3, 2, mm)) return false;
  if (text.size() == 7 && !Digits(text, 5, 2, ss)) return false;
  if (hh > 23 || mm > 59 || ss > 59) return false;
  // The sign applies to the whole sum: "-0330" gives -(10800 + 1800) = -12600.
  seconds = (hh * 3600 + mm * 60 + ss) * (text[0] == '-' ? -1 : 1);
  return true;
}

// Digits gather in `number` until a unit letter adds them to `total`: "P1DT2H30M" gives 86400 +
// 7200 + 1800 = 95400, and "-PT15M" gives -900. `seconds` is set only on success.
bool ParseDuration(std::string_view text, std::int64_t& seconds) {
  int sign = 1;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  if (text.empty() || text[0] != 'P') return false;
  text.remove_prefix(1);
  bool inTime = false, any = false;
  std::int64_t total = 0, number = 0;
  bool haveNumber = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // Checked before the next digit goes in, so `number` stays at or below 1000000009 and its
      // product with a week's seconds fits 64 bits.
      if (number > 100000000) return false;
      number = number * 10 + (c - '0');
      haveNumber = true;
      continue;
    }
    if (c == 'T') {
      if (inTime || haveNumber) return false;
      inTime = true;
      continue;
    }
    if (!haveNumber) return false;
    std::int64_t unit = 0;
    // The letter's meaning depends on the side of the 'T' it stands on: 'M' is minutes after it
    // and refused before it, so "P1M" fails.
    if (!inTime && c == 'W') unit = 7 * kDaySeconds;
    else if (!inTime && c == 'D') unit = kDaySeconds;
    else if (inTime && c == 'H') unit = 3600;
    else if (inTime && c == 'M') unit = 60;
    else if (inTime && c == 'S') unit = 1;
    else return false;
    total += number * unit;
    number = 0;
    haveNumber = false;
    any = true;
  }
  // Refuses a bare "P" or "PT", and digits left without a unit as in "PT15".
  if (!any || haveNumber) return false;
  seconds = sign * total;
  return true;
}

}  // namespace mirt::ical
