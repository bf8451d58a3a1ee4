// The state file read back as written, and entry lines as events and back.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/civil.h"
#include "engine/base/sjis_literal.h"
#include "sync/event_body.h"
#include "sync/sync_state.h"

namespace mirt::sync {
namespace {

// The reader's reasons as a face words them; these tests look at what is read.
std::string ReaderWords(const ical::Reason& reason) {
  // The numeric code is enough to tell reasons apart in a failure message; no test here depends on
  // the wording.
  return "reason " + std::to_string(static_cast<int>(reason.code));
}

// The two events differ where the format could lose something: one has a dated line with a
// position and a tab in its text, the other an empty etag and a line that leaves year, month and
// position at their defaults.
TEST(SyncStateTest, ReadsBackWhatItWrites) {
  SyncState state;
  state.collection = "https://dav.example/cal/";
  state.syncToken = "http://example/sync/7";
  state.ctag = "\"c1\"";
  // The two flags are single and then repeats; the weekly event below has them the other way
  // round.
  SyncedEvent single{"/cal/a.ics", "\"e1\"", "a@x", true, false, {}};
  SyncedLine line;
  line.family = FAMILY_ONE_OFF;
  line.year = 2027;
  line.month = 1;
  line.number = 10;
  line.position = 2;
  // Tabs also separate the fields of the state file, so the reader must take everything after the
  // last separator as the text.
  line.text = std::string("10:00\t") + kSjis<u8"会議">.c_str();  // a tab of the user's stays
  single.lines.push_back(line);
  SyncedEvent weekly{"/cal/b.ics", "", "b@x", false, true, {}};
  // Starts from a fresh line so that the date and position of the first one do not carry over;
  // position then stays at its default of -1, which is checked after reading.
  line = SyncedLine();
  line.family = FAMILY_WEEKLY;
  line.number = 3;
  line.text = kSjis<u8"ゴミ出し">;
  weekly.lines.push_back(line);
  state.events = {single, weekly};

  SyncState read;
  std::string problem;
  ASSERT_TRUE(ReadSyncState(SyncStateText(state), read, problem)) << problem;
  // Comparing the two texts covers the fields not checked below. The single checks are still
  // needed, since a field the writer left out would be missing from both texts.
  EXPECT_EQ(SyncStateText(read), SyncStateText(state));
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events[0].lines[0].text, state.events[0].lines[0].text);
  EXPECT_EQ(read.events[0].lines[0].position, 2);
  EXPECT_TRUE(read.events[0].single);
  EXPECT_EQ(read.events[1].lines[0].family, FAMILY_WEEKLY);
  EXPECT_TRUE(read.events[1].repeats);
  EXPECT_FALSE(read.events[0].repeats);
  EXPECT_EQ(read.events[1].lines[0].position, -1);
  EXPECT_EQ(read.collection, state.collection);
  EXPECT_EQ(read.syncToken, state.syncToken);
}

// The file must open with its name and version 1, and a line belongs to the event before it. An
// unknown keyword, an unknown flag word, family 9, month 13 and a line that lacks a field are each
// refused with a problem, not skipped.
TEST(SyncStateTest, RefusesWhatItDidNotWrite) {
  const char* const bad[] = {
      "",
      "MIRTSYNC\t2\r\n",
      "collection\thttp://x/\r\n",
      "MIRTSYNC\t1\r\nline\t0\t2027\t1\t10\t0\ttext\r\n",          // a line before any event
      "MIRTSYNC\t1\r\nevent\t/a.ics\te\tu\tsometimes\r\n",
      "MIRTSYNC\t1\r\nevent\t/a.ics\te\tu\tsingle\r\nline\t9\t2027\t1\t10\t0\tx\r\n",
      "MIRTSYNC\t1\r\nevent\t/a.ics\te\tu\tsingle\r\nline\t0\t2027\t13\t10\t0\tx\r\n",
      "MIRTSYNC\t1\r\nevent\t/a.ics\te\tu\tsingle\r\nline\t0\t2027\t1\t10\tx\r\n",
      "MIRTSYNC\t1\r\nsomething\telse\r\n",
  };
  for (const char* text : bad) {
    SyncState state;
    std::string problem;
    EXPECT_FALSE(ReadSyncState(text, state, problem)) << text;
    EXPECT_FALSE(problem.empty());
  }
}

struct BodyCase {
  const char* line;  // Shift-JIS
  int year, month, day;
  const char* start;  // the DTSTART line expected
  // UTF-8, as calendar text is, while the entry line is Shift-JIS; the cases therefore check the
  // conversion too.
  const char8_t* summary;
};

// Times in a line are Japan time, nine hours ahead of UTC: 10:00 becomes 01:00Z, and 8:30 becomes
// 23:30Z on the day before. What is no full clock time, such as 25:00 or 10:0, stays in the
// summary of an all-day event. Full-width digits count as a time, and commas, semicolons and
// backslashes are escaped.
TEST(EventBodyTest, WritesTimedAndAllDayEvents) {
  const BodyCase cases[] = {
      {kSjis<u8"10:00 定例会議">, 2027, 1, 10, "DTSTART:20270110T010000Z", u8"SUMMARY:定例会議"},
      {kSjis<u8"8:30 朝礼">, 2027, 1, 10, "DTSTART:20270109T233000Z", u8"SUMMARY:朝礼"},  // the UTC day before
      {kSjis<u8"23:59\t夜">, 2027, 3, 1, "DTSTART:20270301T145900Z", u8"SUMMARY:夜"},
      {kSjis<u8"部屋の掃除">, 2027, 1, 10, "DTSTART;VALUE=DATE:20270110", u8"SUMMARY:部屋の掃除"},
      {kSjis<u8"25:00 遅い">, 2027, 1, 10, "DTSTART;VALUE=DATE:20270110", u8"SUMMARY:25:00 遅い"},
      {kSjis<u8"10:0 短い">, 2027, 1, 10, "DTSTART;VALUE=DATE:20270110", u8"SUMMARY:10:0 短い"},
      {kSjis<u8"10:00会議">, 2027, 1, 10, "DTSTART:20270110T010000Z", u8"SUMMARY:会議"},  // text right after
      {kSjis<u8"１０：００ 全角">, 2027, 1, 10, "DTSTART:20270110T010000Z", u8"SUMMARY:全角"},
      {kSjis<u8"a,b;c\\d">, 2027, 1, 10, "DTSTART;VALUE=DATE:20270110", u8"SUMMARY:a\\,b\\;c\\\\d"},
  };
  for (const BodyCase& c : cases) {
    const std::string sjis = c.line;
    const std::string body = EventBodyOf("u@mirt95", DaysFromCivil(c.year, c.month, c.day), sjis,
                                         "20270101T000000Z");
    // The line breaks on both sides make this match a whole line, so extra text after the expected
    // value would fail it.
    EXPECT_NE(body.find(std::string("\r\n") + c.start + "\r\n"), std::string::npos) << body;
    EXPECT_NE(body.find(std::string("\r\n") + reinterpret_cast<const char*>(c.summary) + "\r\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("\r\nUID:u@mirt95\r\n"), std::string::npos);
  }
}

// An end earlier than the start falls on the next day: 23:00-1:00 runs from 14:00Z to 16:00Z. As
// an end, 24:00 is allowed and gives 15:00Z, midnight in Japan. An end equal to the start gives no
// DTEND. The separator may be either kind of wave dash or a hyphen.
TEST(EventBodyTest, ALineWithARangeEndsAtItsEnd) {
  struct Case {
    const char* line;  // Shift-JIS
    const char* start;
    const char* end;  // the DTEND line expected, nullptr for none
    const char8_t* summary;
  };
  const Case cases[] = {
      {kSjis<u8"10:00〜11:00 定例">, "DTSTART:20270110T010000Z", "DTEND:20270110T020000Z", u8"SUMMARY:定例"},
      {kSjis<u8"１４：３０～１５：３０ 打ち合わせ">, "DTSTART:20270110T053000Z", "DTEND:20270110T063000Z",
       u8"SUMMARY:打ち合わせ"},
      {kSjis<u8"23:00-1:00 夜勤">, "DTSTART:20270110T140000Z", "DTEND:20270110T160000Z",  // the next day
       u8"SUMMARY:夜勤"},
      {kSjis<u8"9:00〜24:00 一日">, "DTSTART:20270110T000000Z", "DTEND:20270110T150000Z", u8"SUMMARY:一日"},
      {kSjis<u8"10:00〜10:00 同時">, "DTSTART:20270110T010000Z", nullptr, u8"SUMMARY:同時"},
      {kSjis<u8"10:00 始まりだけ">, "DTSTART:20270110T010000Z", nullptr, u8"SUMMARY:始まりだけ"},
  };
  const std::int64_t day = DaysFromCivil(2027, 1, 10);
  for (const Case& c : cases) {
    const std::string body = EventBodyOf("u@mirt95", day, c.line, "20270101T000000Z");
    EXPECT_NE(body.find(std::string("\r\n") + c.start + "\r\n"), std::string::npos) << body;
    if (c.end) EXPECT_NE(body.find(std::string("\r\n") + c.end + "\r\n"), std::string::npos) << body;
    else EXPECT_EQ(body.find("DTEND"), std::string::npos) << body;
    EXPECT_NE(body.find(std::string("\r\n") + reinterpret_cast<const char*>(c.summary) + "\r\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("\r\nTRANSP:OPAQUE\r\n"), std::string::npos) << body;
  }
}

// The lines have the shape the reader writes: two-digit hours and one space before the text.
// Otherwise a sync could change a user's line just by sending it and reading it back.
TEST(EventBodyTest, AnEventSentComesBackAsTheSameLine) {
  const char* const lines[] = {kSjis<u8"10:00 定例会議">, kSjis<u8"00:15 夜勤">, kSjis<u8"部屋の掃除">,
                               kSjis<u8"07:05 出発">, kSjis<u8"10:00〜11:00 定例">};
  const std::int64_t day = DaysFromCivil(2027, 1, 10);
  for (const char* line : lines) {
    const std::string sjis = line;
    IncomingEvent event;
    std::string problem;
    ASSERT_TRUE(ReadIncomingEvent(EventBodyOf("u@mirt95", day, sjis, "20270101T000000Z"), day - 30,
                                  day + 30, ReaderWords, event, problem))
        << problem;
    ASSERT_EQ(event.entries.size(), 1u);
    EXPECT_EQ(event.entries[0].text, sjis);
    EXPECT_EQ(event.entries[0].family, FAMILY_ONE_OFF);
    // 00:15 on the 10th is sent as 15:15Z on the 9th, so getting 10 back shows that the day is
    // taken after the change to Japan time.
    EXPECT_EQ(event.entries[0].number, 10);
    EXPECT_TRUE(event.single);
    EXPECT_EQ(event.uid, "u@mirt95");
  }
}

// The month matters for yearly lines and is 0 for the others; the number is the day within the
// week or the month.
TEST(EventBodyTest, ARepeatingLineComesBackAsTheSameLineOfItsFile) {
  struct Case {
    ScheduleFamily family;
    int month, number;
    const char* line;
  } const cases[] = {
      {FAMILY_WEEKLY, 0, 1, kSjis<u8"08:30 朝会">},
      {FAMILY_WEEKLY, 0, 0, kSjis<u8"ゴミ出し">},
      {FAMILY_MONTHLY, 0, 25, kSjis<u8"家賃">},
      {FAMILY_MONTHLY, 0, 1, kSjis<u8"00:05 月初め">},
      {FAMILY_YEARLY, 3, 15, kSjis<u8"19:00 結婚記念日">},
      {FAMILY_YEARLY, 12, 31, kSjis<u8"大掃除">},
      {FAMILY_WEEKLY, 0, 2, kSjis<u8"10:00〜11:30 定例">},
  };
  // About three years, so even a yearly line occurs three times in the range. That one entry comes
  // back shows that the rule was recognised as a line of a repeating file and not spread into
  // dated entries.
  const std::int64_t first = DaysFromCivil(2026, 1, 3), last = DaysFromCivil(2029, 1, 3);
  for (const Case& c : cases) {
    const std::string body = RepeatingBodyOf("r@mirt95", c.family, c.month, c.number, first, c.line,
                                             "20270101T000000Z");
    IncomingEvent event;
    std::string problem;
    ASSERT_TRUE(ReadIncomingEvent(body, first, last, ReaderWords, event, problem)) << problem << body;
    ASSERT_EQ(event.entries.size(), 1u) << body;
    EXPECT_EQ(event.entries[0].family, c.family) << body;
    EXPECT_EQ(event.entries[0].number, c.number) << body;
    EXPECT_EQ(event.entries[0].text, c.line) << body;
    if (c.family == FAMILY_YEARLY) {
      EXPECT_EQ(event.entries[0].month, c.month);
    }
    EXPECT_TRUE(event.single);
    EXPECT_TRUE(event.repeats);
  }
  // Day 29 is missing from February in common years, so neither a monthly line on the 29th nor a
  // yearly one on 29 February has a date in each period; 28 February does. One-off and moved lines
  // do not repeat in this way at all.
  EXPECT_FALSE(RepeatsExactly(FAMILY_MONTHLY, 0, 29));
  EXPECT_FALSE(RepeatsExactly(FAMILY_YEARLY, 2, 29));
  EXPECT_TRUE(RepeatsExactly(FAMILY_YEARLY, 2, 28));
  EXPECT_FALSE(RepeatsExactly(FAMILY_ONE_OFF, 1, 1));
  EXPECT_FALSE(RepeatsExactly(FAMILY_MOVED_LATER, 0, 10));
}

// Sixty characters of three UTF-8 bytes each make 180 bytes, far over the 75 that a calendar line
// may hold, so the summary must be folded more than once.
TEST(EventBodyTest, FoldsLongSummariesBetweenCharacters) {
  std::string sjis;
  for (int i = 0; i < 60; ++i) sjis += kSjis<u8"漢">.c_str();
  const std::string body = EventBodyOf("u@mirt95", DaysFromCivil(2027, 1, 10), sjis, "20270101T000000Z");
  std::size_t at = 0;
  while (at < body.size()) {
    const std::size_t end = body.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - at, 75u);
    // A continuation line starts with a space, then a whole character.
    if (body[at] == ' ' && end > at + 1) {
      // In UTF-8 the bytes after the first of a character have 10 as their top bits; finding one
      // here would mean that the fold had cut a character in two.
      EXPECT_NE(static_cast<unsigned char>(body[at + 1]) & 0xC0, 0x80);
    }
    at = end + 2;
  }
  IncomingEvent event;
  std::string problem;
  const std::int64_t day = DaysFromCivil(2027, 1, 10);
  ASSERT_TRUE(ReadIncomingEvent(body, day, day, ReaderWords, event, problem)) << problem;
  ASSERT_EQ(event.entries.size(), 1u);
  // Twenty bytes are ten whole characters in Shift-JIS.
  EXPECT_EQ(event.entries[0].text.substr(0, 20), sjis.substr(0, 20));
}

TEST(EventBodyTest, WritesAnOccurrencesChangeBackIntoItsEvent) {
  // Weekly on Mondays at 10:00 JST from 2027-01-04, four times, written as another
  // program writes it (a zone of its own, a master without RECURRENCE-ID).
  const std::string body =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTIMEZONE\r\nTZID:Asia/Tokyo\r\n"
      "BEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\n"
      "END:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:w@x\r\n"
      "DTSTART;TZID=Asia/Tokyo:20270104T100000\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\nSUMMARY:定例\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n";
  // The range holds the four Mondays, the 4th, 11th, 18th and 25th, so the event comes as four
  // dated entries.
  const std::int64_t first = DaysFromCivil(2027, 1, 1), last = DaysFromCivil(2027, 2, 28);
  IncomingEvent before;
  std::string problem;
  ASSERT_TRUE(ReadIncomingEvent(body, first, last, ReaderWords, before, problem)) << problem;
  ASSERT_EQ(before.entries.size(), 4u);
  EXPECT_TRUE(before.repeats);
  const std::string was = kSjis<u8"10:00 定例">.c_str();
  ASSERT_EQ(before.entries[1].text, was);
  // A change names the day, the text the entry had, whether it was removed, and the new text. The
  // 11th moves to 11:30 with a new summary and the 18th is removed.
  const std::vector<OccurrenceChange> changes = {
      {DaysFromCivil(2027, 1, 11), was, false, kSjis<u8"11:30 定例(延期)">.c_str()},
      {DaysFromCivil(2027, 1, 18), was, true, ""},
  };
  std::string changed;
  ASSERT_TRUE(WithOccurrenceChanges(body, "w@x", changes, "20270101T000000Z", changed));
  // The removed day becomes an EXDATE in the master, given in UTC: 10:00 in Tokyo is 01:00Z,
  // although the master's own start has a zone.
  EXPECT_NE(changed.find("EXDATE:20270118T010000Z\r\nEND:VEVENT"), std::string::npos) << changed;
  // The changed occurrence is identified by its original start, 10:00, and not by its new time of
  // 11:30.
  EXPECT_NE(changed.find("RECURRENCE-ID:20270111T010000Z\r\n"), std::string::npos) << changed;
  IncomingEvent after;
  ASSERT_TRUE(ReadIncomingEvent(changed, first, last, ReaderWords, after, problem)) << problem;
  // The changed body is read back like any other: four occurrences less the excluded one leave the
  // 4th, 11th and 25th.
  ASSERT_EQ(after.entries.size(), 3u);
  EXPECT_EQ(after.entries[0].text, was);
  EXPECT_EQ(after.entries[0].number, 4);
  EXPECT_EQ(after.entries[1].text, std::string(kSjis<u8"11:30 定例(延期)">.c_str()));
  EXPECT_EQ(after.entries[1].number, 11);
  EXPECT_EQ(after.entries[2].number, 25);

  std::string none;
  // Without an event of that UID there is nothing to change, and the call reports failure.
  EXPECT_FALSE(WithOccurrenceChanges("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", "w@x", changes, "", none));
}

// A page of HTML, a calendar without events and a body cut off in the middle are refused. So are
// two events with different UIDs; several VEVENT parts are accepted when they share one UID, as
// the changed occurrence above does with its master.
TEST(EventBodyTest, RefusesBodiesThatAreNoSingleEvent) {
  const char* const bodies[] = {
      "<html>not found</html>",
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n",
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270110\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20270111\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\n",
  };
  const std::int64_t day = DaysFromCivil(2027, 1, 10);
  for (const char* body : bodies) {
    IncomingEvent event;
    std::string problem;
    EXPECT_FALSE(ReadIncomingEvent(body, day - 5, day + 5, ReaderWords, event, problem)) << body;
  }
}

}  // namespace
}  // namespace mirt::sync
