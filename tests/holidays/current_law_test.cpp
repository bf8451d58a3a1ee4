// Today's law after the table's last year: where it starts, that the table's own lines
// still win, and the substitute and citizens' holidays that follow from its days.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "holidays/holiday_law.h"
#include "holidays/holiday_table.h"
#include "tests/holidays/holiday_test_support.h"

namespace {

using mirt::DatSection;
using namespace mirt_test;

// Loads the given lines through a real file. The failure check is an EXPECT because ASSERT cannot
// be used in a function that returns a value. make_unique zeroes the section before loading.
std::unique_ptr<DatSection> Table(const std::string& lines) {
  TempDir dir;
  auto dat = std::make_unique<DatSection>();
  EXPECT_EQ(mirt::LoadHolidays(dir.Write("Holiday.Dat", lines).c_str(), *dat), 1);
  return dat;
}

struct Case {
  int year, month, day;
  int kind;
  const char* name;
};

// Checks kind and name of each date in [begin, end). The Monday flag is worked out from the date
// itself, so the cases need not give it.
void CheckAll(const DatSection& dat, const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    const DateRecord date = Date(c->year, c->month, c->day);
    // Starts with text so that an expected "" proves the call clears the buffer when there is no
    // holiday.
    char name[24] = "junk";
    EXPECT_EQ(mirt::ClassifyHoliday(dat, &date, name, date.weekday == 1 ? 1 : 0), c->kind)
        << c->year << "-" << c->month << "-" << c->day;
    EXPECT_STREQ(name, c->name) << c->year << "-" << c->month << "-" << c->day;
  }
}

TEST(CurrentLaw, StartsAfterTheLastYearOfTheTablesNewYearsDay) {
  // The table stands for 1949..2050 with 元日 only: the law fills 2051 on, not 2050.
  const auto dat = Table(DatLine(1, 1, 1949, 2050, kGanjitsu));
  EXPECT_EQ(mirt::TableLastYear(*dat), 2050);
  const int vernal2051 = GetVernalEquinoxDay(2051);
  // The cases stand on both sides of the change of year. In January 2051 the Mondays are the 2nd,
  // 9th and 16th: the first is a substitute for Sunday the 1st, the second is a holiday by law,
  // and the third must stay an ordinary day.
  const Case cases[] = {
      {2050, 2, 11, mirt::HOLIDAY_NONE, ""},
      {2050, 12, 31, mirt::HOLIDAY_NONE, ""},
      {2051, 1, 1, mirt::HOLIDAY_FIXED, kGanjitsu},     // a Sunday
      {2051, 1, 2, mirt::HOLIDAY_SUBSTITUTE, kFurikae},  // from the law's Sunday
      {2051, 1, 9, mirt::HOLIDAY_FIXED, kSeijin},        // second Monday
      {2051, 1, 16, mirt::HOLIDAY_NONE, ""},
      {2051, 2, 11, mirt::HOLIDAY_FIXED, kKenkoku},
      {2051, 2, 23, mirt::HOLIDAY_FIXED, kTennoTanjobi},
      {2051, 3, vernal2051, mirt::HOLIDAY_VERNAL, kShunbun},
      {2051, 7, 17, mirt::HOLIDAY_FIXED, kUmi},  // third Monday
      {2051, 8, 11, mirt::HOLIDAY_FIXED, kYama},
      {2051, 10, 9, mirt::HOLIDAY_FIXED, kSports},  // second Monday
      {2054, 9, 21, mirt::HOLIDAY_FIXED, kKeiro},
      {2054, 9, 22, mirt::HOLIDAY_FIXED, kKokumin},  // between 敬老の日 and 秋分の日
      {2054, 9, 23, mirt::HOLIDAY_AUTUMNAL, kShubun},
      {9999, 11, 23, mirt::HOLIDAY_FIXED, kKinro},
  };
  CheckAll(*dat, std::begin(cases), std::end(cases));
}

TEST(CurrentLaw, ALongerTableWinsAndItsOwnLinesStillMatch) {
  // Three different last years: 2060 for New Year's Day, 2065 for "Own" and 2200 for "Firm". Only
  // the first decides where the law begins.
  const auto dat = Table(DatLine(1, 1, 1949, 2060, kGanjitsu) +
                         DatLine(2, 11, 2055, 2065, "Own") + DatLine(12, 29, 2000, 2200, "Firm"));
  EXPECT_EQ(mirt::TableLastYear(*dat), 2060);  // the later company line does not count
  // 23 February 2058 is no holiday because the table still rules that year. From 2061 to 2065 the
  // law and the "Own" line both cover 11 February and the line's name wins; in 2066 the line has
  // ended and the law's name appears.
  const Case cases[] = {
      {2058, 2, 23, mirt::HOLIDAY_NONE, ""},
      {2060, 5, 3, mirt::HOLIDAY_NONE, ""},
      {2061, 5, 3, mirt::HOLIDAY_FIXED, kKenpo},
      {2061, 2, 11, mirt::HOLIDAY_FIXED, "Own"},
      {2066, 2, 11, mirt::HOLIDAY_FIXED, kKenkoku},
      {2150, 12, 29, mirt::HOLIDAY_FIXED, "Firm"},
  };
  CheckAll(*dat, std::begin(cases), std::end(cases));
}

TEST(CurrentLaw, NeverExtendsATableWithoutNewYearsDay) {
  const auto empty = std::make_unique<DatSection>();
  const auto own = Table(DatLine(12, 29, 2000, 2200, "Firm"));
  for (const DatSection* dat : {empty.get(), own.get()}) {
    // A last year of 0 means that no law years follow, not that the law applies from year 1.
    // Otherwise 3 May 2100 would be a holiday below.
    EXPECT_EQ(mirt::TableLastYear(*dat), 0);
    const Case cases[] = {{2051, 1, 1, mirt::HOLIDAY_NONE, ""},
                          {1900, 1, 1, mirt::HOLIDAY_NONE, ""},
                          {2100, 5, 3, mirt::HOLIDAY_NONE, ""}};
    CheckAll(*dat, std::begin(cases), std::end(cases));
  }
}

TEST(CurrentLaw, DamagedIndexGivesNoLawYears) {
  auto dat = Table(DatLine(1, 1, 1949, 2050, kGanjitsu));
  // The index entry now points far beyond the one loaded record. The lookup must give up on it and
  // report 0, and then the law adds nothing in 2051 either.
  dat->firstRecord[0][0] = 9999;
  EXPECT_EQ(mirt::TableLastYear(*dat), 0);
  const DateRecord date = Date(2051, 5, 3);
  EXPECT_EQ(mirt::FindHoliday(*dat, &date, nullptr), mirt::HOLIDAY_NONE);
}

}  // namespace
