// Substitute holidays and the days between two holidays on real dates, and day classes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "holidays/holiday_law.h"
#include "holidays/holiday_table.h"
#include "tests/holidays/holiday_test_support.h"

namespace {

using mirt::DatSection;
using mirt_test::DatLine;
using mirt_test::Date;
using mirt_test::kFurikae;
using mirt_test::kKokumin;

// The holidays the cases below stand next to, with ASCII names.
std::unique_ptr<DatSection> LawTable() {
  const std::string lines =
      DatLine(1, 1, 1949, 2050, "NewYear") + DatLine(2, 11, 1967, 2050, "Foundation") +
      DatLine(4, 29, 1949, 2050, "April29") + DatLine(5, 1, 2019, 2019, "Enthronement") +
      DatLine(5, 3, 1949, 2050, "Constitution") + DatLine(5, 4, 2007, 2050, "Greenery") +
      DatLine(5, 5, 1949, 2050, "Children") + DatLine(9, 0, 1948, 2050, "Autumn") +
      DatLine(9, 21, 2015, 2015, "Aged") + DatLine(9, 21, 2026, 2026, "Aged") +
      DatLine(10, 1, 2005, 2005, "A") + DatLine(10, 1, 2016, 2016, "A") +
      DatLine(10, 3, 2005, 2005, "B") + DatLine(10, 3, 2016, 2016, "B") +
      DatLine(11, 23, 1948, 2050, "Labour");
  mirt_test::TempDir dir;
  auto dat = std::make_unique<DatSection>();
  EXPECT_EQ(mirt::LoadHolidays(dir.Write("Holiday.Dat", lines).c_str(), *dat), 1);
  return dat;
}

struct Case {
  int year, month, day;
  int kind;
  const char* name;
};

void Check(const DatSection& dat, const Case& c, int isMonday) {
  const DateRecord date = Date(c.year, c.month, c.day);
  char name[24] = "junk";
  EXPECT_EQ(mirt::ClassifyHoliday(dat, &date, name, isMonday), c.kind)
      << c.year << "-" << c.month << "-" << c.day << " isMonday " << isMonday;
  EXPECT_STREQ(name, c.name) << c.year << "-" << c.month << "-" << c.day;
}

TEST(HolidayLaw, RealDatesWithAnHonestMondayFlag) {
  const auto dat = LawTable();
  const Case cases[] = {
      // From 2007 the substitute is the first day after the Sunday that is no holiday.
      {2008, 5, 6, mirt::HOLIDAY_SUBSTITUTE, kFurikae},  // Sun 4, Mon 5, Tue 6
      {2009, 5, 6, mirt::HOLIDAY_SUBSTITUTE, kFurikae},  // Sun 3, Wed 6
      {2026, 5, 6, mirt::HOLIDAY_SUBSTITUTE, kFurikae},
      {2019, 5, 6, mirt::HOLIDAY_SUBSTITUTE, kFurikae},  // Monday after Sunday the 5th
      {2019, 5, 7, mirt::HOLIDAY_NONE, ""},
      {2019, 11, 25, mirt::HOLIDAY_NONE, ""},  // Saturday holiday: nothing moves
      // Between two holidays of the table.
      {2015, 9, 22, mirt::HOLIDAY_FIXED, kKokumin},
      {2026, 9, 22, mirt::HOLIDAY_FIXED, kKokumin},
      {2019, 4, 30, mirt::HOLIDAY_FIXED, kKokumin},
      {2019, 5, 2, mirt::HOLIDAY_FIXED, kKokumin},
      {2020, 4, 30, mirt::HOLIDAY_NONE, ""},
      {2019, 5, 3, mirt::HOLIDAY_FIXED, "Constitution"},
      {2016, 10, 2, mirt::HOLIDAY_FIXED, kKokumin},  // a Sunday too, from 2007
      {2016, 10, 4, mirt::HOLIDAY_NONE, ""},  // a citizens' holiday moves nothing
      // Until 2006 only a Monday after a Sunday holiday.
      {2006, 1, 2, mirt::HOLIDAY_SUBSTITUTE, kFurikae},
      {1998, 5, 4, mirt::HOLIDAY_SUBSTITUTE, kFurikae},  // also between two holidays
      {1998, 5, 6, mirt::HOLIDAY_NONE, ""},  // Sun 3, Mon 4 substitute, Tue 5 holiday
      {2000, 5, 1, mirt::HOLIDAY_NONE, ""},  // after a Saturday holiday
      {1973, 2, 12, mirt::HOLIDAY_NONE, ""},  // before the substitute rule took effect
      {1973, 4, 30, mirt::HOLIDAY_SUBSTITUTE, kFurikae},
      // Between two holidays from 1985-12-27, before 2007 not on a Sunday.
      {1985, 5, 4, mirt::HOLIDAY_NONE, ""},
      {1988, 5, 4, mirt::HOLIDAY_FIXED, kKokumin},
      {1997, 5, 4, mirt::HOLIDAY_NONE, ""},
      {2005, 10, 2, mirt::HOLIDAY_NONE, ""},
  };
  for (const Case& c : cases) Check(*dat, c, WeekdayOf(c.year, c.month, c.day) == 1 ? 1 : 0);
}

TEST(HolidayLaw, MondayFlagDecidesOnlyBefore2007) {
  const auto dat = LawTable();
  // The weekday number is an accepted flag: 1 is Monday.
  Check(*dat, {2006, 1, 2, mirt::HOLIDAY_SUBSTITUTE, kFurikae}, 1);
  Check(*dat, {2006, 1, 2, mirt::HOLIDAY_NONE, ""}, 0);
  Check(*dat, {2006, 1, 2, mirt::HOLIDAY_NONE, ""}, 2);
  // From 2007 the weekdays come from the dates.
  Check(*dat, {2008, 5, 6, mirt::HOLIDAY_SUBSTITUTE, kFurikae}, 0);
  Check(*dat, {2019, 5, 6, mirt::HOLIDAY_SUBSTITUTE, kFurikae}, 0);
  Check(*dat, {2019, 4, 30, mirt::HOLIDAY_FIXED, kKokumin}, 1);
}

TEST(HolidayLaw, EmptyTableAndBadDatesGiveNothing) {
  DatSection empty{};
  for (const DateRecord& d : {Date(2019, 5, 6), Date(2019, 4, 30), Date(2000, 13, 1),
                              Date(2000, 2, 30), Date(2000, 1, 0)}) {
    char name[24] = "junk";
    EXPECT_EQ(mirt::ClassifyHoliday(empty, &d, name, 1), mirt::HOLIDAY_NONE);
    EXPECT_STREQ(name, "");
  }
  EXPECT_EQ(mirt::ClassifyHoliday(empty, nullptr, nullptr, 1), mirt::HOLIDAY_NONE);
}

TEST(HolidayLaw, DayClassFollowsKindThenWeekday) {
  const auto dat = LawTable();
  const struct {
    int year, month, day, dayClass;
  } cases[] = {
      {2019, 5, 3, mirt::DAY_HOLIDAY},     {2019, 4, 30, mirt::DAY_HOLIDAY},
      {2019, 5, 6, mirt::DAY_SUBSTITUTE},  {2019, 5, 5, mirt::DAY_HOLIDAY},  // a Sunday
      {2019, 5, 4, mirt::DAY_HOLIDAY},     {2019, 5, 12, mirt::DAY_SUNDAY},
      {2019, 5, 11, mirt::DAY_SATURDAY},   {2019, 5, 10, mirt::DAY_WEEKDAY},
      {2019, 5, 13, mirt::DAY_WEEKDAY},
  };
  for (const auto& c : cases) {
    const DateRecord date = Date(c.year, c.month, c.day);
    EXPECT_EQ(mirt::DayClassOf(*dat, &date, date.weekday), c.dayClass) << c.month << "-" << c.day;
  }
}

}  // namespace
