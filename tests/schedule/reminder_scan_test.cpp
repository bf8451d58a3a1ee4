// The reminder scan: the range settings, every family over the range, and what a hit does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "schedule/file_names.h"
#include "schedule/reminder_scan.h"
#include "tests/schedule/schedule_fixture.h"

namespace mirt {
namespace {

using fixture::Calendar;
using fixture::DataDir;

// Unlike a grid test's file, each one names its own year and month, because a range can reach into
// a neighbouring month or year.
struct DatedFile {
  ScheduleFamily family;
  int year, month;
  std::vector<std::string_view> lines;
};

// The date is the selected day around which the range is laid. The field opens is for the caller's
// comparison; Scan does not read it.
struct Case {
  const char* what;
  const char* ovl;  // [ovl] lines of Quib.ini; null for no file
  int year, month, day;
  std::vector<DatedFile> files;
  bool opens;
};

// August 2026: Saturday 15, Sunday 16, Monday 17 a holiday in the second setting.
bool Scan(const Case& c, bool holiday17 = false, int* threads = nullptr) {
  // Everything is built anew for each scan, so neither files nor settings carry over between
  // cases.
  DataDir dir;
  Calendar calendar(dir);
  if (holiday17) calendar.Holidays(dir, {fixture::HolidayLine(8, 17)});
  // With a null ovl no Quib.ini is written, and the scan has to run on its defaults.
  if (c.ovl != nullptr) dir.WriteBytes("Quib.ini", std::string("[ovl]\r\n") + c.ovl);
  for (const DatedFile& f : c.files)
    fixture::WriteLines(FamilyFileName(*calendar.views.path, f.family, f.year, f.month), f.lines);
  calendar.Select(c.year, c.month, c.day);
  // Cleared after the date is chosen, so that a date found here later can only have been published
  // by the scan. It also means the scan must take its date from elsewhere in the views.
  calendar.views.day->selected = {};
  int started = 0;
  // The callback stands in for the action on a hit and merely counts its calls.
  const bool opened = RunReminderScan(calendar.views, FileProfileStore(), [&] { ++started; });
  // The return value and the callback must agree: one call when the scan reports a hit, none
  // otherwise.
  EXPECT_EQ(started, opened ? 1 : 0);
  if (threads != nullptr) *threads = started;
  const DateRecord& published = calendar.views.day->selected;
  if (opened) {
    // The date is folded into one number, such as 20260810, so a single check covers year, month
    // and day. What is published is the selected date, not that of the entry: a birthday on the
    // 17th found from the 10th still publishes the 10th.
    EXPECT_EQ(published.year * 10000 + published.month * 100 + published.day,
              c.year * 10000 + c.month * 100 + c.day);
    EXPECT_EQ(published.weekday, WeekdayOf(c.year, c.month, c.day));
  } else {
    EXPECT_EQ(published.year, 0);  // nothing published
  }
  return opened;
}

// With range 0 the scan runs from pred days before the selected day to aftd days after it, both
// ends included. For 10 August, 3 and 7 give the 7th to the 17th. A negative pred moves the start
// forward: -2 with aftd 4 gives the 12th to the 14th, and -5 with aftd 0 would start on the 15th
// and end on the 10th, so nothing is checked.
TEST(ReminderScan, RangeAroundTheSelectedDate) {
  const char* justTheDay = "range=0\r\npred=0\r\naftd=0\r\n";
  const char* around = "range=0\r\npred=3\r\naftd=7\r\n";
  // Every day of the range is looked up in the files of its own month: 30 September plus one day
  // is 1 October, so ":1" in the October file hits, while ":31" in the September file does not. A
  // birthday counts whatever its year of birth, even 2999, which differs from the marks in the
  // grid.
  const Case cases[] = {
      {"the selected day alone", justTheDay, 2026, 8, 10,
       {{FAMILY_ONE_OFF, 2026, 8, {":10", "x"}}}, true},
      {"an entry on the next day is outside", justTheDay, 2026, 8, 10,
       {{FAMILY_ONE_OFF, 2026, 8, {":11", "x"}}}, false},
      {"missing settings: the selected day alone", nullptr, 2026, 8, 10,
       {{FAMILY_ONE_OFF, 2026, 8, {":11", "x"}}}, false},
      {"missing settings, entry on the day", nullptr, 2026, 8, 10,
       {{FAMILY_ONE_OFF, 2026, 8, {":10", "x"}}}, true},
      {"a birthday on day +7", around, 2026, 8, 10, {{FAMILY_BIRTHDAY, 2026, 8, {":17 1990", "A"}}},
       true},
      {"a birthday on day +8", around, 2026, 8, 10, {{FAMILY_BIRTHDAY, 2026, 8, {":18 1990", "A"}}},
       false},
      {"day -3", around, 2026, 8, 10, {{FAMILY_YEARLY, 2026, 8, {":07", "A"}}}, true},
      {"day -4", around, 2026, 8, 10, {{FAMILY_YEARLY, 2026, 8, {":06", "A"}}}, false},
      {"a later year of birth still counts", justTheDay, 2026, 8, 10,
       {{FAMILY_BIRTHDAY, 2026, 8, {":10 2999", "A"}}}, true},
      {"an empty range checks nothing", "range=0\r\npred=-5\r\naftd=0\r\n", 2026, 8, 10,
       {{FAMILY_ONE_OFF, 2026, 8, {":10", "x"}}}, false},
      {"a negative pred starts after the day", "range=0\r\npred=-2\r\naftd=4\r\n", 2026, 8, 10,
       {{FAMILY_ONE_OFF, 2026, 8, {":11", "x"}}}, false},
      {"a negative pred, entry on day +2", "range=0\r\npred=-2\r\naftd=4\r\n", 2026, 8, 10,
       {{FAMILY_ONE_OFF, 2026, 8, {":12", "x"}}}, true},
      {"values that are not numbers read as 0", "range=0\r\npred=abc\r\naftd=x9\r\n", 2026, 8,
       10, {{FAMILY_ONE_OFF, 2026, 8, {":11", "x"}}}, false},
      {"into the next month: its one-off file", "range=0\r\npred=0\r\naftd=1\r\n", 2026, 9, 30,
       {{FAMILY_ONE_OFF, 2026, 9, {":31", "x"}}, {FAMILY_ONE_OFF, 2026, 10, {":1", "y"}}}, true},
      {"day 31 of a 30-day month never matches", "range=0\r\npred=0\r\naftd=1\r\n", 2026, 9, 30,
       {{FAMILY_ONE_OFF, 2026, 9, {":31", "x"}}, {FAMILY_ONE_OFF, 2026, 10, {":2", "y"}}}, false},
      {"into the next month: its yearly and birthday files", "range=0\r\npred=0\r\naftd=1\r\n",
       2026, 12, 31, {{FAMILY_BIRTHDAY, 2027, 1, {":01", "A"}}}, true},
      {"into the previous year", "range=0\r\npred=1\r\naftd=0\r\n", 2027, 1, 1,
       {{FAMILY_ONE_OFF, 2026, 12, {":31", "x"}}}, true},
      {"huge pred and aftd stay within the calendar's range", "range=0\r\npred=9999999\r\naftd=9999999\r\n",
       2026, 8, 10, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Scan(c), c.opens) << c.what;
}

// The first character of range picks the kind: 0 for pred and aftd, 1 for the whole calendar
// month, anything else for the week from Sunday to Saturday. So "12" means the month, and from 2
// September it reaches an entry on the 30th that the week would miss.
TEST(ReminderScan, MonthAndWeekRanges) {
  // The weekly file keeps the rising order too: 2 September 2026 is a Wednesday, weekday 3, but
  // ":3" stands behind ":4" and is passed over.
  const Case cases[] = {
      {"month: the 1st from the 20th", "range=1\r\n", 2026, 8, 20,
       {{FAMILY_ONE_OFF, 2026, 8, {":1", "x"}}}, true},
      {"month: the 31st", "range=1\r\n", 2026, 8, 20, {{FAMILY_MONTHLY, 2026, 8, {":31", "x"}}},
       true},
      {"month: nothing of the next month", "range=1\r\n", 2026, 8, 20,
       {{FAMILY_ONE_OFF, 2026, 9, {":1", "x"}}}, false},
      // Wednesday 2026-09-02: the week runs from Sunday 30 August to Saturday 5 September.
      {"week: weekday 6 always", "range=2\r\n", 2026, 9, 2, {{FAMILY_WEEKLY, 2026, 9, {":6", "x"}}},
       true},
      {"week: the Sunday before, in the previous month", "range=2\r\n", 2026, 9, 2,
       {{FAMILY_ONE_OFF, 2026, 8, {":30", "x"}}}, true},
      {"week: the Saturday before is outside", "range=2\r\n", 2026, 9, 2,
       {{FAMILY_ONE_OFF, 2026, 8, {":29", "x"}}}, false},
      {"week: the Saturday after", "range=2\r\n", 2026, 9, 2,
       {{FAMILY_ONE_OFF, 2026, 9, {":5", "x"}}}, true},
      {"any other first character means the week", "range=7\r\n", 2026, 9, 2,
       {{FAMILY_ONE_OFF, 2026, 9, {":5", "x"}}}, true},
      {"only the first character counts", "range=12\r\n", 2026, 9, 2,
       {{FAMILY_ONE_OFF, 2026, 9, {":30", "x"}}}, true},
      {"weekly block out of order is passed", "range=0\r\n", 2026, 9, 2,
       {{FAMILY_WEEKLY, 2026, 9, {":4", "x", ":3", "y"}}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Scan(c), c.opens) << c.what;
}

// The entry stays on the 15th, a Saturday, while the selected day varies and the range is that day
// alone. A hit therefore tells exactly where the entry has moved: to the 17th, to the 18th when
// the 17th is a holiday, or back to the 14th.
TEST(ReminderScan, MovedMonthlyEntries) {
  const char* justTheDay = "range=0\r\n";
  const std::vector<std::string_view> on15 = {":15", "x"};
  struct Moved {
    const char* what;
    ScheduleFamily family;
    int day;
    bool holiday17;
    bool opens;
  } cases[] = {
      {"later: Saturday 15 falls on Monday 17", FAMILY_MOVED_LATER, 17, false, true},
      {"later: not on the 15th itself", FAMILY_MOVED_LATER, 15, false, false},
      {"later: Monday 17 a holiday, so Tuesday 18", FAMILY_MOVED_LATER, 17, true, false},
      {"later: Tuesday 18", FAMILY_MOVED_LATER, 18, true, true},
      {"earlier: Friday 14", FAMILY_MOVED_EARLIER, 14, true, true},
      {"earlier: not Monday 17", FAMILY_MOVED_EARLIER, 17, false, false},
  };
  for (const Moved& m : cases) {
    // The holiday is no part of Case and is handed to Scan separately.
    const Case c{m.what, justTheDay, 2026, 8, m.day, {{m.family, 2026, 8, on15}}, m.opens};
    EXPECT_EQ(Scan(c, m.holiday17), m.opens) << m.what;
  }
}

// The month range meets one-off entries on the 1st and 2nd, three weekdays in each week and a
// birthday on the 3rd. All of them together must start the callback just once.
TEST(ReminderScan, OpensOnceWhateverTheNumberOfHits) {
  int threads = 0;
  const Case c{"many hits", "range=1\r\n", 2026, 8, 20,
               {{FAMILY_ONE_OFF, 2026, 8, {":1", "a", ":2", "b"}},
                {FAMILY_WEEKLY, 2026, 8, {":0", ":1", ":2"}},
                {FAMILY_BIRTHDAY, 2026, 8, {":03", "c"}}},
               true};
  EXPECT_TRUE(Scan(c, false, &threads));
  EXPECT_EQ(threads, 1);
}

}  // namespace
}  // namespace mirt
