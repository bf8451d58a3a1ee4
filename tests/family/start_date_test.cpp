// Start-date forms of the command line, today and publishing.
#include <gtest/gtest.h>

#include "family/day_section.h"
#include "family/start_date.h"

using namespace mirt;

namespace {

// Checks the path from a command line to a selected date, and the day section that holds today. A
// line is saved first, then ApplyStartDate parses and selects it. The section needs its today
// before that, because the selected record counts its days from it.
TEST(CommandLine, StartDateForms) {
  // After sch or SCH come four year digits and one month character: A, b and c give 10, 11 and 12,
  // while D gives its code less that of 0, 68 - 48 = 20. Slashed dates have fixed columns, so
  // 1997/4/5 has day 0.
  struct Case {
    const char* line;
    bool has;
    int y, m, d;
  } cases[] = {
      {"C:\\CAL\\SCH1997A.CAL", true, 1997, 10, 1}, {"C:\\CAL\\sch19975.cal", true, 1997, 5, 1},
      {"sch2000b.cal", true, 2000, 11, 1},          {"\"C:\\My Files\\sch2001c.cal\"", true, 2001, 12, 1},
      {"1997/04/05", true, 1997, 4, 5},             {"1997/4/5", true, 1997, 4, 0},
      {"C:\\CAL\\Sch1997a.cal", false, 0, 0, 0},    {"", false, 0, 0, 0},
      {"xyz", false, 0, 0, 0},                      {"0000/01/01", false, 0, 0, 0},
      {"C:\\CAL\\SCH1997D.CAL", true, 1997, 20, 1}, {"sch", true, 0, -48, 1},
      {"12", true, 12, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasStartDate(c.line), c.has) << c.line;
    int y = -1, m = -1, d = -1;
    EXPECT_EQ(ParseStartDate(c.line, &y, &m, &d), c.has) << c.line;
    if (c.has) {
      EXPECT_EQ(y, c.y) << c.line;
      EXPECT_EQ(m, c.m) << c.line;
      EXPECT_EQ(d, c.d) << c.line;
    } else {
      EXPECT_EQ(y, -1) << c.line;
    }
  }
}

TEST(CommandLine, SavedLineIsCutAndApplied) {
  SaveCommandLine(std::string(200, '7').c_str());
  EXPECT_EQ(std::string(SavedCommandLine()).size(), 119u);

  DaySection day{};
  SetTodayFromClock(day, {1997, 4, 1, 2});
  SaveCommandLine("1997/04/05");
  ASSERT_TRUE(ApplyStartDate(day));
  DateRecord r{};
  GetSelectedDate(&r);
  EXPECT_EQ(r.year * 10000 + r.month * 100 + r.day, 19970405);
  EXPECT_EQ(r.weekday, 6);
  EXPECT_EQ(r.daysFromToday, 4);

  // A line that parses, with day 0 or month 20, can still be refused here, and the earlier
  // selection stays.
  for (const char* refused : {"1997/4/5", "C:\\SCH1997D.CAL", "1500/01/01"}) {
    SaveCommandLine(refused);
    EXPECT_FALSE(ApplyStartDate(day)) << refused;
    GetSelectedDate(&r);
    EXPECT_EQ(r.year * 10000 + r.month * 100 + r.day, 19970405) << refused;
  }
}

TEST(CommandLine, TodayAndPublishing) {
  DaySection day{};
  SetTodayFromClock(day, {2019, 5, 1, 3});
  EXPECT_EQ(day.today.weekday, 3);
  EXPECT_EQ(day.today.daysFromToday, 0);
  EXPECT_EQ(day.today.spare, 0);
  EXPECT_TRUE(IsTodayCurrent(day, {2019, 5, 1, 3}));
  EXPECT_FALSE(IsTodayCurrent(day, {2019, 5, 2, 4}));
  int era = -1;
  EXPECT_EQ(GetTodayEraYear(day, &era), 1);
  EXPECT_EQ(era, ERA_REIWA);

  // The 999 is ignored: publishing counts from today, 10 - 1 = 9, then 10 - 2 = 8.
  DateRecord selected = {10, 5, 2019, 5, 999, 0};
  PublishSelectedDate(day, selected);
  EXPECT_EQ(day.selected.day, 10);
  EXPECT_EQ(day.selected.daysFromToday, 9);
  SetTodayFromClock(day, {2019, 5, 2, 4});  // after midnight
  PublishSelectedDate(day, selected);
  EXPECT_EQ(day.selected.daysFromToday, 8);
}

}  // namespace
