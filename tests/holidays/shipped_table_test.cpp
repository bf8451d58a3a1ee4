// The Holiday.Dat shipped with the program against the official lists of whole years:
// every day of each year, holiday or not, with its name.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/profile.h"
#include "holidays/holiday_law.h"
#include "holidays/holiday_table.h"
#include "tests/holidays/holiday_test_support.h"

namespace {

using namespace mirt_test;

// Compares the shipped Holiday.Dat, loaded through LoadHolidays, with lists written out here. One
// test walks whole years day by day, another counts the file's entries without the loader, and the
// last probes single dates near the ends of the covered period. Names and kinds come from
// ClassifyHoliday, which can also answer for a day that has no line in the table, such as a
// substitute holiday. A change to the data file that alters a listed year has to be matched in
// these lists.
struct Holiday {
  int month, day;
  const char* name;
};

// National holidays, substitute holidays and citizens' holidays as the Cabinet Office
// lists them.
const std::map<int, std::vector<Holiday>>& OfficialLists() {
  // Built once, on the first call. Some entries depend on their neighbours: in 2019, April 30 and
  // May 2 each lie between two holidays. In 2020, May 3 is a Sunday and the next two days are
  // holidays themselves, so its substitute moves on to Wednesday, May 6.
  static const std::map<int, std::vector<Holiday>> lists = {
      {1990,
       {{1, 1, kGanjitsu}, {1, 15, kSeijin}, {2, 11, kKenkoku}, {2, 12, kFurikae},
        {3, 21, kShunbun}, {4, 29, kMidori}, {4, 30, kFurikae}, {5, 3, kKenpo},
        {5, 4, kKokumin}, {5, 5, kKodomo}, {9, 15, kKeiro}, {9, 23, kShubun},
        {9, 24, kFurikae}, {10, 10, kTaiiku}, {11, 3, kBunka}, {11, 12, kSokuirei},
        {11, 23, kKinro}, {12, 23, kTennoTanjobi}, {12, 24, kFurikae}}},
      {2000,
       {{1, 1, kGanjitsu}, {1, 10, kSeijin}, {2, 11, kKenkoku}, {3, 20, kShunbun},
        {4, 29, kMidori}, {5, 3, kKenpo}, {5, 4, kKokumin}, {5, 5, kKodomo},
        {7, 20, kUmi}, {9, 15, kKeiro}, {9, 23, kShubun}, {10, 9, kTaiiku},
        {11, 3, kBunka}, {11, 23, kKinro}, {12, 23, kTennoTanjobi}}},
      {2019,
       {{1, 1, kGanjitsu}, {1, 14, kSeijin}, {2, 11, kKenkoku}, {3, 21, kShunbun},
        {4, 29, kShowa}, {4, 30, kKokumin}, {5, 1, kSokui}, {5, 2, kKokumin},
        {5, 3, kKenpo}, {5, 4, kMidori}, {5, 5, kKodomo}, {5, 6, kFurikae},
        {7, 15, kUmi}, {8, 11, kYama}, {8, 12, kFurikae}, {9, 16, kKeiro},
        {9, 23, kShubun}, {10, 14, kTaiiku}, {10, 22, kSokuirei}, {11, 3, kBunka},
        {11, 4, kFurikae}, {11, 23, kKinro}}},
      {2020,
       {{1, 1, kGanjitsu}, {1, 13, kSeijin}, {2, 11, kKenkoku}, {2, 23, kTennoTanjobi},
        {2, 24, kFurikae}, {3, 20, kShunbun}, {4, 29, kShowa}, {5, 3, kKenpo},
        {5, 4, kMidori}, {5, 5, kKodomo}, {5, 6, kFurikae}, {7, 23, kUmi},
        {7, 24, kSports}, {8, 10, kYama}, {9, 21, kKeiro}, {9, 22, kShubun},
        {11, 3, kBunka}, {11, 23, kKinro}}},
      {2021,
       {{1, 1, kGanjitsu}, {1, 11, kSeijin}, {2, 11, kKenkoku}, {2, 23, kTennoTanjobi},
        {3, 20, kShunbun}, {4, 29, kShowa}, {5, 3, kKenpo}, {5, 4, kMidori},
        {5, 5, kKodomo}, {7, 22, kUmi}, {7, 23, kSports}, {8, 8, kYama},
        {8, 9, kFurikae}, {9, 20, kKeiro}, {9, 23, kShubun}, {11, 3, kBunka},
        {11, 23, kKinro}}},
      {2026,
       {{1, 1, kGanjitsu}, {1, 12, kSeijin}, {2, 11, kKenkoku}, {2, 23, kTennoTanjobi},
        {3, 20, kShunbun}, {4, 29, kShowa}, {5, 3, kKenpo}, {5, 4, kMidori},
        {5, 5, kKodomo}, {5, 6, kFurikae}, {7, 20, kUmi}, {8, 11, kYama},
        {9, 21, kKeiro}, {9, 22, kKokumin}, {9, 23, kShubun}, {10, 12, kSports},
        {11, 3, kBunka}, {11, 23, kKinro}}},
  };
  return lists;
}

// Derives the expected kind from the name alone. Citizens' holidays have no kind of their own
// here: May 4, 2000 must come back as HOLIDAY_FIXED, like a holiday with a set date.
int KindOfName(const std::string& name) {
  if (name == kShunbun) return mirt::HOLIDAY_VERNAL;
  if (name == kShubun) return mirt::HOLIDAY_AUTUMNAL;
  if (name == kFurikae) return mirt::HOLIDAY_SUBSTITUTE;
  return mirt::HOLIDAY_FIXED;
}

const std::string kShippedFile = std::string(MIRT_DATA_DIR) + "/Holiday.Dat";

// GoogleTest makes a new fixture for each test, so each starts from a newly loaded section. The
// fatal assertion in SetUp keeps the test body from running on a table that failed to load.
class ShippedTable : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(mirt::LoadHolidays(kShippedFile.c_str(), *dat_), 1); }
  std::unique_ptr<mirt::DatSection> dat_ = std::make_unique<mirt::DatSection>();
};

// Days missing from a list are checked as well: they must give an empty name and HOLIDAY_NONE, so
// a surplus holiday fails just as a missing one does.
TEST_F(ShippedTable, EveryDayOfTheListedYears) {
  for (const auto& [year, holidays] : OfficialLists()) {
    std::map<std::pair<int, int>, std::string> expected;
    for (const Holiday& h : holidays) expected[{h.month, h.day}] = h.name;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= GetDaysInMonth(month, year); ++day) {
        const DateRecord date = Date(year, month, day);
        // The old text must be replaced on ordinary days too, where the expected name is empty.
        char name[24] = "junk";
        const int kind = mirt::ClassifyHoliday(*dat_, &date, name, date.weekday == 1 ? 1 : 0);
        const auto it = expected.find({month, day});
        const std::string want = it == expected.end() ? "" : it->second;
        EXPECT_EQ(name, want) << year << "-" << month << "-" << day;
        EXPECT_EQ(kind, want.empty() ? mirt::HOLIDAY_NONE : KindOfName(want))
            << year << "-" << month << "-" << day;
      }
    }
  }
}

TEST_F(ShippedTable, FitsTheTableWithRoomToSpare) {
  // Count the lines that hold an entry (month 1..12, day 0..31) independently of the loader:
  // all of them must have been stored.
  std::ifstream in(kShippedFile, std::ios::binary);
  std::string line;
  int entries = 0;
  while (std::getline(in, line)) {
    // getline removes only the LF, so the CR counts towards the 63 characters, the most a 64-byte
    // line buffer holds beside its terminator.
    ASSERT_LE(line.size(), 63u) << line;
    // This also demands a CR on the last line, and it rejects a blank line that ends in a bare LF.
    ASSERT_TRUE(!line.empty() && line.back() == '\r') << "CR LF line ends";
    const int month = mirt::ParseDecimal(line.c_str());
    // The length test keeps the pointer within short lines. Such a line counts as day 0, so a lone
    // "1" would be an entry here, just as the loader stores it.
    const int day = line.size() > 3 ? mirt::ParseDecimal(line.c_str() + 3) : 0;
    if (month >= 1 && month <= 12 && day >= 0 && day <= 31) ++entries;
  }
  // At least one place must stay free, so 255 entries are the most allowed.
  EXPECT_LT(entries, mirt::kHolidayRecords);
  // The index counts from zero: 255 entries must leave 254. A smaller value means the loader
  // dropped a line counted here.
  EXPECT_EQ(mirt::LastRecordIndex(*dat_), entries - 1);
}

TEST_F(ShippedTable, CoversTheLawFromItsFirstDayTo2050) {
  // Pairs of dates mark where a holiday begins: February 11 is ordinary in 1966 and a holiday in
  // 1967. April 29 still bears the birthday's name in 1988, but another one in the 1990 list.
  // Several of the 2050 dates move with the weekday; January 10, for instance, is the second
  // Monday of that month.
  const struct {
    int year, month, day;
    const char* name;
  } cases[] = {
      {1948, 7, 19, ""},           {1948, 9, 23, kShubun},  {1948, 11, 3, kBunka},
      {1948, 11, 23, kKinro},      {1949, 1, 1, kGanjitsu}, {1966, 2, 11, ""},
      {1967, 2, 11, kKenkoku},     {1988, 4, 29, kTennoTanjobi},
      {2050, 1, 10, kSeijin},      {2050, 7, 18, kUmi},     {2050, 9, 19, kKeiro},
      {2050, 10, 10, kSports},     {2050, 11, 23, kKinro},
  };
  for (const auto& c : cases) {
    const DateRecord date = Date(c.year, c.month, c.day);
    // The buffer starts uninitialized, so the comparison relies on ClassifyHoliday writing a
    // terminated string even where the expected name is empty, as on July 19, 1948.
    char name[24];
    mirt::ClassifyHoliday(*dat_, &date, name, date.weekday == 1 ? 1 : 0);
    EXPECT_STREQ(name, c.name) << c.year << "-" << c.month << "-" << c.day;
  }
}

}  // namespace
