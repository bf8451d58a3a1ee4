// The reminder planner: every schedule kind with a time, across midnight, month and year
// ends, the lead at its limits, and the window of missed reminders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "reminders/reminder_plan.h"
#include "schedule/file_names.h"
#include "tests/schedule/schedule_fixture.h"

namespace mirt {
namespace {

using fixture::Calendar;
using fixture::DataDir;

// One schedule file of a case: family, year and month give its name, and the lines go into it as
// they stand. A line such as ":04" opens the block of a day of the month; in the weekly file ":3"
// opens Wednesday's.
struct DatedFile {
  ScheduleFamily family;
  int year, month;
  std::vector<std::string_view> lines;
};

struct Due {
  int year, month, day, hour, minute;  // when it reminds
  // Need not be the day of the reminder: 00:05 on the 5th with a lead of 10 is due at 23:55 on the
  // 4th and has 5 here. A moved entry has the day it was moved to, so 9 for one stored under 7.
  int entryDay;                        // day of month of the entry
  const char* text;
};

struct Case {
  const char* what;
  int year, month, day, hour, minute;  // now
  // Minutes between reminder and start. The cases expect a plan for 1 and 1440 and an empty one
  // for 0 and 1441.
  int lead;
  std::vector<DatedFile> files;
  // In the order the plan must have, since the two are compared index by index.
  std::vector<Due> due;
};

// Date and time become one count, so a lead can be taken off across any boundary: 00:05 on 1 April
// less 10 minutes is 23:55 on 31 March.
std::int64_t Minute(int y, int m, int d, int hour, int minute) {
  return MinuteCount(DaysFromCivil(y, m, d), hour * 60 + minute);
}

TEST(ReminderPlan, EveryKindAcrossDayMonthAndYearEnds) {
  // The window ends ahead of now too: in the first case, at 09:00 on the 4th, 07:50 on the 5th is
  // 22 h 50 min away and planned, while 09:50 on the 5th is 24 h 50 min away and left out.
  const Case cases[] = {
      {"one-off, ten minutes before", 2026, 3, 4, 9, 0, 10,
       {{FAMILY_ONE_OFF, 2026, 3,
         {":04", "10:00 meeting", "lunch", ":05", "08:00 next day", "10:00 too far"}}},
       {{2026, 3, 4, 9, 50, 4, "10:00 meeting"}, {2026, 3, 5, 7, 50, 5, "08:00 next day"}}},
      {"shortly after midnight: due the evening before", 2026, 3, 4, 23, 0, 10,
       {{FAMILY_ONE_OFF, 2026, 3, {":05", "00:05 early"}}},
       {{2026, 3, 4, 23, 55, 5, "00:05 early"}}},
      {"across the month's end", 2026, 3, 31, 23, 0, 10,
       {{FAMILY_ONE_OFF, 2026, 4, {":01", "00:05 april"}}},
       {{2026, 3, 31, 23, 55, 1, "00:05 april"}}},
      {"across the year's end", 2026, 12, 31, 23, 0, 60,
       {{FAMILY_ONE_OFF, 2027, 1, {":01", "00:30 new year"}}},
       {{2026, 12, 31, 23, 30, 1, "00:30 new year"}}},
      {"yearly", 2026, 3, 4, 7, 0, 30,
       {{FAMILY_YEARLY, 2026, 3, {":04", "08:00 anniversary"}}},
       {{2026, 3, 4, 7, 30, 4, "08:00 anniversary"}}},
      {"monthly, a range", 2026, 3, 4, 7, 0, 10,
       {{FAMILY_MONTHLY, 2026, 3, {":04", "12:00-13:00 rent"}}},
       {{2026, 3, 4, 11, 50, 4, "12:00-13:00 rent"}}},
      {"weekly, Wednesday", 2026, 3, 4, 7, 0, 15,
       {{FAMILY_WEEKLY, 2026, 3, {":3", "18:00 gym"}}},
       {{2026, 3, 4, 17, 45, 4, "18:00 gym"}}},
      // The 7th is a Saturday: moved to Monday the 9th, or back to Friday the 6th.
      {"moved later", 2026, 3, 9, 7, 0, 10,
       {{FAMILY_MOVED_LATER, 2026, 3, {":07", "09:00 payday"}}},
       {{2026, 3, 9, 8, 50, 9, "09:00 payday"}}},
      {"moved earlier", 2026, 3, 6, 7, 0, 10,
       {{FAMILY_MOVED_EARLIER, 2026, 3, {":07", "09:00 payday"}}},
       {{2026, 3, 6, 8, 50, 6, "09:00 payday"}}},
      {"one entry in two files reminds once", 2026, 3, 4, 7, 0, 10,
       {{FAMILY_ONE_OFF, 2026, 3, {":04", "10:00 meeting"}},
        {FAMILY_MONTHLY, 2026, 3, {":04", "10:00 meeting"}}},
       {{2026, 3, 4, 9, 50, 4, "10:00 meeting"}}},
      {"birthdays and lines without a time do not remind", 2026, 3, 4, 7, 0, 10,
       {{FAMILY_BIRTHDAY, 2026, 3, {":04", "10:00 Hanako"}},
        {FAMILY_ONE_OFF, 2026, 3, {":04", "lunch", "10:00:00 log", " 10:00 indented"}}},
       {}},
      {"lead 1440: a day before", 2026, 3, 4, 9, 0, 1440,
       {{FAMILY_ONE_OFF, 2026, 3, {":05", "10:00 tomorrow"}}},
       {{2026, 3, 4, 10, 0, 5, "10:00 tomorrow"}}},
      {"lead 1: a minute before", 2026, 3, 4, 9, 0, 1,
       {{FAMILY_ONE_OFF, 2026, 3, {":04", "10:00 meeting"}}},
       {{2026, 3, 4, 9, 59, 4, "10:00 meeting"}}},
      {"lead 0 plans nothing", 2026, 3, 4, 9, 0, 0,
       {{FAMILY_ONE_OFF, 2026, 3, {":04", "10:00 meeting"}}}, {}},
      {"lead 1441 plans nothing", 2026, 3, 4, 9, 0, 1441,
       {{FAMILY_ONE_OFF, 2026, 3, {":05", "10:00 meeting"}}}, {}},
      // 12 hours back at most: 11:00 is exactly that at 23:00.
      {"missed ones within twelve hours", 2026, 3, 4, 23, 0, 10,
       {{FAMILY_ONE_OFF, 2026, 3, {":04", "10:59 gone", "11:10 kept"}}},
       {{2026, 3, 4, 11, 0, 4, "11:10 kept"}}},
      {"yesterday evening, missed overnight", 2026, 3, 1, 6, 0, 10,
       {{FAMILY_ONE_OFF, 2026, 2, {":28", "21:00 late"}}},
       {{2026, 2, 28, 20, 50, 28, "21:00 late"}}},
  };
  for (const Case& c : cases) {
    DataDir dir;
    Calendar calendar(dir);
    // Written after the calendar is set up, so a case passes only if the planner sees files that
    // appear later.
    for (const DatedFile& f : c.files)
      fixture::WriteLines(FamilyFileName(*calendar.views.path, f.family, f.year, f.month), f.lines);
    const std::vector<Reminder> plan =
        PlanReminders(calendar.views, Minute(c.year, c.month, c.day, c.hour, c.minute), c.lead);
    // Stops the whole test on a wrong count, because the loop below would otherwise index due past
    // its end.
    ASSERT_EQ(plan.size(), c.due.size()) << c.what;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      const Due& d = c.due[i];
      EXPECT_EQ(plan[i].due, Minute(d.year, d.month, d.day, d.hour, d.minute)) << c.what;
      // The plan holds a day count; only its day of the month is compared.
      EXPECT_EQ(CivilFromDays(plan[i].day).day, d.entryDay) << c.what;
      EXPECT_EQ(plan[i].text, d.text) << c.what;
    }
  }
}

// Where the editor of each reminder opens: its kind's file, the day its block is stored
// under and its place there, as the list's double click opens it.
TEST(ReminderPlan, EachReminderKnowsItsEntry) {
  DataDir dir;
  Calendar calendar(dir);
  // The block stays under the 7th although the entry falls on Monday the 9th. "lunch" has no time
  // and gives no reminder, yet it takes place 0, so payday is entry 1.
  fixture::WriteLines(FamilyFileName(*calendar.views.path, FAMILY_MOVED_LATER, 2026, 3),
                      std::vector<std::string_view>{":07", "lunch", "09:00 payday"});
  fixture::WriteLines(FamilyFileName(*calendar.views.path, FAMILY_ONE_OFF, 2026, 3),
                      std::vector<std::string_view>{":09", "note", "", "10:00 meeting"});
  // At 07:00 on the 9th payday is due at 08:50 and the meeting at 09:50, which is the order
  // checked below.
  const std::vector<Reminder> plan = PlanReminders(calendar.views, Minute(2026, 3, 9, 7, 0), 10);
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].family, FAMILY_MOVED_LATER);
  EXPECT_EQ(plan[0].editorDay, 7);
  EXPECT_EQ(plan[0].entry, 1);
  EXPECT_EQ(plan[1].family, FAMILY_ONE_OFF);
  EXPECT_EQ(plan[1].editorDay, 9);
  EXPECT_EQ(plan[1].entry, 2);
}

}  // namespace
}  // namespace mirt
