// The reminders' state file and what is due at a minute.
#include "reminders/reminder_state.h"

#include <cstdio>

#include "engine/base/civil.h"

namespace mirt {
namespace {

// Remembers how reminders were answered and decides what to show from that. ParseReminderState and
// FormatReminderState turn the state file's bytes into marks and back, and MarkReminder records an
// answer. DueReminders filters a plan through the marks for one minute, and NextReminderMinute
// tells when to look again. Plan and marks are matched by day, start and text, and both belong to
// the caller.
constexpr int kMinutesPerDay = 24 * 60;
constexpr std::int64_t kKeptDays = 2;

// A run of exactly `digits` decimal digits at `at`.
bool Digits(std::string_view s, std::size_t at, std::size_t digits, std::int64_t& value) {
  if (at + digits > s.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

// "YYYYMMDD" as a day count.
bool DayAt(std::string_view s, std::size_t at, std::int64_t& day) {
  std::int64_t v = 0;
  if (!Digits(s, at, 8, v)) return false;
  // 20240229 splits into 2024, 2 and 29.
  const int y = static_cast<int>(v / 10000), m = static_cast<int>(v / 100 % 100),
            d = static_cast<int>(v % 100);
  if (!IsExistingDate(y, m, d)) return false;
  day = DaysFromCivil(y, m, d);
  return true;
}

// "HHMM" as minutes after midnight.
bool TimeAt(std::string_view s, std::size_t at, int& minutes) {
  std::int64_t v = 0;
  if (!Digits(s, at, 4, v) || v / 100 > 23 || v % 100 > 59) return false;
  minutes = static_cast<int>(v / 100 * 60 + v % 100);
  return true;
}

std::string DayText(std::int64_t day) {
  const CivilDate c = CivilFromDays(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", c.year, c.month, c.day);
  return text;
}

std::string TimeText(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d", minutes / 60, minutes % 60);
  return text;
}

bool SameEntry(const ReminderMark& m, const Reminder& r) {
  // As Reminder::Same.
  return m.day == r.day && m.start == r.start && m.text == r.text;
}

// The first match is enough, as MarkReminder keeps one mark per reminder. The pointer holds only
// until the vector changes.
const ReminderMark* MarkOf(const std::vector<ReminderMark>& marks, const Reminder& r) {
  for (const ReminderMark& m : marks)
    if (SameEntry(m, r)) return &m;
  return nullptr;
}

}  // namespace

std::vector<ReminderMark> ParseReminderState(std::string_view bytes) {
  std::vector<ReminderMark> marks;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    // Steps past the end when the last line has no line feed, which ends the loop.
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ReminderMark m;
    // The length is tested first, so the fixed places below 16 can be read. 16 is the dismissed
    // form with an empty text.
    if (line.size() < 16 || !DayAt(line, 0, m.day) || line[8] != ' ' ||
        !TimeAt(line, 9, m.start) || line[13] != ' ')
      continue;
    std::size_t text = 0;
    if (line[14] == '-' && line.size() >= 16 && line[15] == ' ') {
      text = 16;
    } else {
      std::int64_t day = 0;
      int minutes = 0;
      // Put-off form: date at 14, time at 22, blank at 26 and at least one byte of text from 27.
      if (line.size() < 28 || !DayAt(line, 14, day) || !TimeAt(line, 22, minutes) || line[26] != ' ')
        continue;
      m.until = MinuteCount(day, minutes);
      text = 27;
    }
    m.text = std::string(line.substr(text));
    marks.push_back(std::move(m));
  }
  return marks;
}

std::string FormatReminderState(const std::vector<ReminderMark>& marks, std::int64_t today) {
  std::string out;
  for (const ReminderMark& m : marks) {
    // With today 100, day 98 stays and 97 goes. By then the entry is far beyond kMissedWindow, so
    // its mark has nothing left to hold back.
    if (m.day < today - kKeptDays) continue;
    out += DayText(m.day) + " " + TimeText(m.start) + " ";
    if (m.until < 0) {
      out += "-";
    } else {
      // until is not negative here, so the division rounds down: 1445 is day 1 and 5 minutes,
      // written 197001020005.
      const std::int64_t day = m.until / kMinutesPerDay;
      out += DayText(day) + TimeText(static_cast<int>(m.until - day * kMinutesPerDay));
    }
    out += " " + m.text + "\r\n";
  }
  return out;
}

void MarkReminder(std::vector<ReminderMark>& marks, const Reminder& r, std::int64_t until) {
  for (ReminderMark& m : marks)
    if (SameEntry(m, r)) {
      m.until = until;
      return;
    }
  marks.push_back({r.day, r.start, r.text, until});
}

std::vector<DueReminder> DueReminders(const std::vector<Reminder>& plan,
                                      const std::vector<ReminderMark>& marks, std::int64_t now) {
  std::vector<DueReminder> due;
  for (const Reminder& r : plan) {
    // A plan reaches a day ahead and may have been made earlier, so both ends are tested again
    // against this minute.
    if (r.due > now || r.due < now - kMissedWindow) continue;
    const ReminderMark* m = MarkOf(marks, r);
    // A reminder put off until exactly now comes back now.
    if (m != nullptr && (m->until < 0 || m->until > now)) continue;
    const bool putOff = m != nullptr;
    // At now 1000 a reminder due at 999 is on time and one due at 998 is missed; one that was put
    // off has been seen before and is not called missed.
    due.push_back({r, !putOff && r.due < now - 1});
  }
  return due;
}

std::int64_t NextReminderMinute(const std::vector<Reminder>& plan,
                                const std::vector<ReminderMark>& marks, std::int64_t now) {
  std::int64_t next = -1;
  auto consider = [&](std::int64_t minute) {
    // Strictly later than now, or the caller would be sent back to the same minute; a negative
    // next means none found yet.
    if (minute > now && (next < 0 || minute < next)) next = minute;
  };
  for (const Reminder& r : plan) {
    const ReminderMark* m = MarkOf(marks, r);
    if (m == nullptr) consider(r.due);
    else if (m->until >= 0) consider(m->until);
  }
  return next;
}

}  // namespace mirt
