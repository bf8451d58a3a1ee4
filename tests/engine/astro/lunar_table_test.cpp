// The stored months and equinox days of 1873..2100 against the astronomy that wrote them:
// every solstice year rebuilt from the new moons and principal terms, every equinox found. A change to the astronomy that
// moves a month fails here until gen_lunar_months writes the table anew.
#include <gtest/gtest.h>

#include "engine/astro/equinox.h"
#include "engine/astro/lunar_month_table.h"
#include "engine/base/civil.h"

namespace mirt {
namespace {

TEST(LunarMonthTable, EverySolsticeYearAgreesWithTheAstronomy) {
  for (int year = kFirstTableSolsticeYear; year <= kLastTableSolsticeYear; ++year) {
    const LunarYear built = BuildLunarYear(year);
    const LunarYear stored = TableLunarYear(year);
    ASSERT_EQ(stored.monthCount, built.monthCount) << year;
    for (int i = 0; i <= built.monthCount; ++i) {
      EXPECT_EQ(stored.start[i], built.start[i]) << year << " month " << i;
      if (i == built.monthCount) continue;
      EXPECT_EQ(stored.number[i], built.number[i]) << year << " month " << i;
      EXPECT_EQ(stored.leap[i], built.leap[i]) << year << " month " << i;
    }
  }
}

TEST(LunarMonthTable, EveryEquinoxDayAgreesWithTheAstronomy) {
  for (int year = kFirstTableEquinoxYear; year <= kLastTableEquinoxYear; ++year) {
    int vernal = 0, autumnal = 0;
    ASSERT_TRUE(TableEquinoxDays(year, &vernal, &autumnal));
    EXPECT_EQ(DaysFromCivil(year, 3, vernal), EquinoxDay(year, 0.0)) << year;
    EXPECT_EQ(DaysFromCivil(year, 9, autumnal), EquinoxDay(year, 180.0)) << year;
  }
  int vernal = 0, autumnal = 0;
  EXPECT_FALSE(TableEquinoxDays(kFirstTableEquinoxYear - 1, &vernal, &autumnal));
  EXPECT_FALSE(TableEquinoxDays(kLastTableEquinoxYear + 1, &vernal, &autumnal));
}

TEST(LunarMonthTable, CoversExactlyTheYearsServed) {
  LunarDate d{};
  EXPECT_TRUE(TableLunarDate(DaysFromCivil(1873, 1, 1), &d));
  EXPECT_TRUE(TableLunarDate(DaysFromCivil(2100, 12, 31), &d));
  EXPECT_FALSE(TableLunarDate(TableLunarYear(kFirstTableSolsticeYear).start[0] - 1, &d));
  const LunarYear last = TableLunarYear(kLastTableSolsticeYear);
  EXPECT_FALSE(TableLunarDate(last.start[last.monthCount], &d));
}

}  // namespace
}  // namespace mirt
