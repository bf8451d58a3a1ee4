// Turning an event's JST days into entries of the schedule files.
#include "ical/import_plan.h"

#include <algorithm>

#include "engine/base/civil.h"
#include "engine/base/sjis_encode.h"
#include "engine/base/sjis_literal.h"
#include "engine/texts/date_text.h"
#include "schedule/entry_text.h"

namespace mirt::ical {

namespace {

// The mark of a character the files cannot hold.
constexpr auto kGetaBytes = Sjis(u8"〓");
constexpr std::string_view kGeta = kGetaBytes.view();
constexpr auto kWaveDashBytes = Sjis(u8"〜");
constexpr std::string_view kWaveDash = kWaveDashBytes.view();

// The code point at text[i] and its length; a byte that is not UTF-8 counts as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  // Only one byte is passed over, so `i` moves on at every call and the next byte is tried as a
  // new start. The caller keeps `i` below the size.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload, 0x0F for three bytes: E3 80 9C gives 3, then 0xC0,
  // then U+301C.
  char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (int k = 1; k < length; ++k) {
    const unsigned char b = static_cast<unsigned char>(text[i + k]);
    // The bytes after a broken lead are not swallowed: E3 41 42 gives U+FFFD, then "A" and "B".
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i += length;
  return c;
}

// The character into the Shift-JIS text: a line break or a tab as a space; false, and
// nothing added, for one the files cannot hold.
bool AppendChar(char32_t c, std::string& sjis) {
  if (c == '\r' || c == '\n' || c == '\t') {
    sjis += ' ';
    return true;
  }
  return c >= 0x20 && c != 0x7F && AppendSjisChar(c, sjis);
}

void AppendText(std::string_view utf8, std::string& sjis) {
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    if (c == '\r' && i < utf8.size() && utf8[i] == '\n') ++i;  // CR LF is one line break
    if (!AppendChar(c, sjis)) sjis += kGeta;
  }
}

// Cut at a character boundary so that the text with 〓 fits an entry line.
void CutToLine(std::string& sjis) {
  if (sjis.size() <= kMaxEntryBytes) return;
  std::size_t keep = 0;
  for (std::size_t i = 0; i < sjis.size();) {
    const unsigned char b = static_cast<unsigned char>(sjis[i]);
    // These lead bytes start a two-byte Shift-JIS character; stepping over both bytes keeps the
    // cut from splitting one.
    const std::size_t length = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC) ? 2 : 1;
    if (i + length + kGeta.size() > kMaxEntryBytes) break;
    i += length;
    keep = i;
  }
  sjis.resize(keep);
  sjis += kGeta;
}

// Walks every day of the range and takes those that `same` matches to the first occurrence; the
// occurrences must be exactly these days, in ascending order. Four Mondays in the range but only
// three occurrences gives false. The list must not be empty.
bool AllOnRule(const EventDays& event, std::int64_t firstDay, std::int64_t lastDay,
               bool (*same)(std::int64_t, std::int64_t)) {
  const std::vector<Occurrence>& o = event.occurrences;
  std::size_t next = 0;
  for (std::int64_t z = firstDay; z <= lastDay; ++z) {
    if (!same(z, o.front().day)) continue;
    if (next >= o.size() || o[next].day != z) return false;
    ++next;
  }
  // An occurrence left over lies off the rule or outside the range, so the rule does not describe
  // the event.
  return next == o.size();
}

bool SameWeekday(std::int64_t a, std::int64_t b) { return WeekdayFromDays(a) == WeekdayFromDays(b); }
// A 31st matches only in months that have one, so shorter months do not count as gaps.
bool SameMonthDay(std::int64_t a, std::int64_t b) {
  return CivilFromDays(a).day == CivilFromDays(b).day;
}
bool SameDate(std::int64_t a, std::int64_t b) {
  const CivilDate x = CivilFromDays(a), y = CivilFromDays(b);
  return x.month == y.month && x.day == y.day;
}

}  // namespace

// Uses the same AppendChar test as AppendText, so it finds the characters that become 〓 there.
// `found` may already hold entries from earlier calls; each code point is listed once, which puts
// all malformed bytes under a single U+FFFD entry.
void AddCharactersNotWritten(std::string_view utf8, std::vector<UnwrittenCharacter>& found) {
  std::string scratch;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t at = i;
    const char32_t c = NextCodePoint(utf8, i);
    scratch.clear();
    if (AppendChar(c, scratch)) continue;
    if (std::none_of(found.begin(), found.end(),
                     [&](const UnwrittenCharacter& f) { return f.code == c; }))
      found.push_back({c, std::string(utf8.substr(at, i - at))});
  }
}

std::string_view UntitledText(int localeFlag) {
  // Static, so the returned view stays valid after the call.
  static constexpr auto kJapanese = Sjis(u8"(無題)");
  return texts::IsEnglish(localeFlag) ? std::string_view("(untitled)") : kJapanese.view();
}

namespace {

// "HH:MM" of minutes of the day (1440: "24:00").
void AppendClock(std::string& sjis, int minutes) {
  // 545 gives "09:05": 545 / 600 = 0, 9 % 10 = 9, 5 / 10 = 0 and 5 % 10 = 5.
  const char time[5] = {static_cast<char>('0' + minutes / 600),
                        static_cast<char>('0' + minutes / 60 % 10), ':',
                        static_cast<char>('0' + minutes % 60 / 10),
                        static_cast<char>('0' + minutes % 10)};
  sjis.append(time, 5);
}

}  // namespace

std::string EntryTextOf(const Occurrence& o, std::string_view untitled) {
  // The time as the time rule reads it back: "HH:MM", "HH:MM〜HH:MM", or "〜HH:MM".
  std::string sjis;
  if (o.timed) AppendClock(sjis, o.minutes);
  if (o.endMinutes) {
    sjis += kWaveDash;
    AppendClock(sjis, *o.endMinutes);
  }
  if (!sjis.empty()) sjis += ' ';
  if (o.summary.empty())
    sjis += untitled;
  else
    AppendText(o.summary, sjis);
  if (!o.location.empty()) {
    sjis += '(';
    AppendText(o.location, sjis);
    sjis += ')';
  }
  // Only a text without a time can start with ':' here. The space goes in before the cut so that
  // it counts towards the line's length.
  if (!sjis.empty() && sjis[0] == ':') sjis.insert(sjis.begin(), ' ');
  CutToLine(sjis);
  return sjis;
}

// Tries for a single line in a repeating file, and otherwise gives each occurrence a dated line of
// its own. A repeating line is chosen only when it names exactly the event's days within firstDay
// to lastDay.
std::vector<PlannedEntry> PlanEntries(const EventDays& event, std::int64_t firstDay,
                                      std::int64_t lastDay, std::string_view untitled) {
  std::vector<PlannedEntry> out;
  if (event.occurrences.empty()) return out;
  std::vector<std::string> texts;
  bool oneText = true;
  for (const Occurrence& o : event.occurrences) {
    texts.push_back(EntryTextOf(o, untitled));
    // Compares the finished Shift-JIS texts, so differing times or places also rule out a single
    // line.
    oneText = oneText && texts.back() == texts.front();
  }
  bool oneADay = true;
  // Looks only at neighbours, which relies on the occurrences being in day order. Two on one day
  // cannot be told by one repeating line.
  for (std::size_t i = 1; i < event.occurrences.size(); ++i)
    oneADay = oneADay && event.occurrences[i].day != event.occurrences[i - 1].day;
  const CivilDate first = CivilFromDays(event.occurrences.front().day);
  // The interval needs its own test: in a range of one week, an event of every second week can
  // fall on each matching day and would pass AllOnRule.
  if (event.repeats && event.interval == 1 && oneText && oneADay) {
    PlannedEntry e;
    e.text = texts.front();
    if (event.frequency == FREQ_WEEKLY && AllOnRule(event, firstDay, lastDay, SameWeekday)) {
      e.family = FAMILY_WEEKLY;
      // `number` is a weekday in this family, but a day of the month in the others.
      e.number = WeekdayFromDays(event.occurrences.front().day);
      out.push_back(e);
      return out;
    }
    if (event.frequency == FREQ_MONTHLY && AllOnRule(event, firstDay, lastDay, SameMonthDay)) {
      e.family = FAMILY_MONTHLY;
      e.number = first.day;
      out.push_back(e);
      return out;
    }
    if (event.frequency == FREQ_YEARLY && AllOnRule(event, firstDay, lastDay, SameDate)) {
      e.family = FAMILY_YEARLY;
      e.month = first.month;
      e.number = first.day;
      out.push_back(e);
      return out;
    }
  }
  // Also reached by a repeating event with a gap: a weekly one with a Monday left out becomes one
  // dated entry for each remaining Monday. `texts` runs parallel to the occurrences.
  for (std::size_t i = 0; i < event.occurrences.size(); ++i) {
    const CivilDate c = CivilFromDays(event.occurrences[i].day);
    out.push_back({FAMILY_ONE_OFF, c.year, c.month, c.day, texts[i]});
  }
  return out;
}

}  // namespace mirt::ical
