// The stored days of the Sun's events and the stored lunations of 1873..2100 against the
// astronomy that wrote them, and against the lunar months and equinox days stored beside
// them: the new moons begin the months, 春分 and 秋分 fall on the equinox days. A change to
// the astronomy fails here until gen_koyomi_table writes the table anew.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/astro/koyomi_table.h"
#include "engine/astro/lunar_month_table.h"
#include "engine/astro/moon_phase.h"
#include "engine/astro/time_scale.h"
#include "engine/base/civil.h"

namespace mirt {
namespace {

TEST(KoyomiTable, EverySunsEventAgreesWithTheAstronomy) {
  for (int year = kFirstKoyomiYear; year <= kLastKoyomiYear; ++year) {
    const std::int64_t newYear = DaysFromCivil(year, 1, 1);
    for (int event = 0; event < kSolarEventCount; ++event) {
      EXPECT_EQ(newYear + TableSolarEventDayOfYear(year, event), SolarEventDay(year, event))
          << year << " longitude " << kSolarEventLongitudes[event];
    }
    int vernal = 0, autumnal = 0;
    ASSERT_TRUE(TableEquinoxDays(year, &vernal, &autumnal));
    EXPECT_EQ(newYear + TableSolarEventDayOfYear(year, 0), DaysFromCivil(year, 3, vernal));
    EXPECT_EQ(newYear + TableSolarEventDayOfYear(year, 12), DaysFromCivil(year, 9, autumnal));
  }
  EXPECT_EQ(TableSolarEventDayOfYear(kFirstKoyomiYear - 1, 0), -1);
  EXPECT_EQ(TableSolarEventDayOfYear(kLastKoyomiYear + 1, 0), -1);
  EXPECT_EQ(TableSolarEventDayOfYear(2000, kSolarEventCount), -1);
}

TEST(KoyomiTable, EveryLunationAgreesWithTheAstronomyAndTheLunarMonths) {
  for (int k = FirstTableLunation(); k <= LastTableLunation(); ++k) {
    const Lunation* stored = TableLunation(k);
    ASSERT_NE(stored, nullptr);
    const Lunation built = ComputeLunation(k);
    EXPECT_EQ(stored->newMoonDay, built.newMoonDay) << k;
    EXPECT_EQ(stored->newMoonMinute, built.newMoonMinute) << k;
    for (int q = 0; q < 3; ++q) EXPECT_EQ(stored->quarterDays[q], built.quarterDays[q]) << k;
    // The minute is that of the instant: the JST day's start plus it is within a minute.
    const double ut = MoonPhaseJde(k, 0) - DeltaTSeconds(DecimalYearOf(MoonPhaseJde(k, 0))) / 86400.0;
    const double jstDays = ut + kJstOffsetDays - kJulianDayOfSerialZero;
    EXPECT_NEAR(jstDays, stored->newMoonDay + (stored->newMoonMinute + 0.5) / 1440.0, 0.5 / 1440.0)
        << k;
  }
  EXPECT_EQ(TableLunation(FirstTableLunation() - 1), nullptr);
  EXPECT_EQ(TableLunation(LastTableLunation() + 1), nullptr);

  // The lunar calendar's months begin on the stored new moon days (the table of months
  // starts a month earlier, in December 1872).
  int checked = 0;
  for (int year = kFirstTableSolsticeYear; year <= kLastTableSolsticeYear; ++year) {
    const LunarYear months = TableLunarYear(year);
    for (int i = 0; i < months.monthCount; ++i) {
      if (months.start[i] < TableLunation(FirstTableLunation())->newMoonDay) continue;
      if (months.start[i] >= TableLunation(LastTableLunation())->newMoonDay) continue;
      ++checked;
      const Lunation* l = TableLunationOf(months.start[i]);
      ASSERT_NE(l, nullptr) << year;
      EXPECT_EQ(l->newMoonDay, months.start[i]) << year << " month " << i;
    }
  }
  EXPECT_EQ(checked, LastTableLunation() - FirstTableLunation());
}

TEST(KoyomiTable, CoversEveryDayOfTheYearsWithALunationAround) {
  const std::int64_t first = DaysFromCivil(kFirstKoyomiYear, 1, 1);
  const std::int64_t last = DaysFromCivil(kLastKoyomiYear, 12, 31);
  for (std::int64_t day = first; day <= last; ++day) {
    const Lunation* l = TableLunationOf(day);
    ASSERT_NE(l, nullptr) << day;
    ASSERT_LE(l->newMoonDay, day);
    ASSERT_GT((l + 1)->newMoonDay, day);
  }
  EXPECT_EQ(TableLunationOf(TableLunation(FirstTableLunation())->newMoonDay - 1), nullptr);
  EXPECT_EQ(TableLunationOf(TableLunation(LastTableLunation())->newMoonDay), nullptr);
}

}  // namespace
}  // namespace mirt
