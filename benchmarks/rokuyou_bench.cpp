// Speed of rokuyou and lunar dates from the stored months: a month grid, grids month after
// month, the sweep of every day from 1873 to 2100; and what computing a solstice year or
// an equinox day from the astronomy costs.
#include <benchmark/benchmark.h>

#include "engine/astro/equinox.h"
#include "engine/astro/lunisolar.h"
#include "engine/mirtcore.h"

namespace {

// The 42 labels of a month grid, week starting on Sunday: the previous month's last days
// before day 1 (a whole week of them when day 1 is a Sunday), then the month, then the
// next month's first days.
int FillGrid(int year, int month, const char* (&cells)[42]) {
  int py = year, pm = month, ny = year, nm = month;
  StepToPreviousMonth(&py, &pm);
  StepToNextMonth(&ny, &nm);
  const int lead = WeekdayOf(year, month, 1) == 0 ? 7 : WeekdayOf(year, month, 1);
  const int prevDays = GetDaysInMonth(pm, py);
  const int days = GetDaysInMonth(month, year);
  int cell = 0;
  for (int d = prevDays - lead + 1; d <= prevDays; ++d) cells[cell++] = GetRokuyouName(py, pm, d);
  for (int d = 1; d <= days; ++d) cells[cell++] = GetRokuyouName(year, month, d);
  for (int d = 1; cell < 42; ++d) cells[cell++] = GetRokuyouName(ny, nm, d);
  return cell;
}

// December 2024 (November 24 to January 4) reaches into the months of two solstice years:
// month 11 of the 2024 solstice begins on December 1.
void BM_MonthGrid(benchmark::State& state) {
  const char* cells[42];
  for (auto _ : state) {
    benchmark::DoNotOptimize(FillGrid(2024, 12, cells));
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_MonthGrid);

// Paging month by month through 1873..2100, as a user holding the next-month button does.
void BM_MonthGridPaging(benchmark::State& state) {
  const char* cells[42];
  int year = 1873, month = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FillGrid(year, month, cells));
    StepToNextMonth(&year, &month);
    if (year > 2100) year = 1873;
  }
}
BENCHMARK(BM_MonthGridPaging);

void BM_LunarDateSweep1873To2100(benchmark::State& state) {
  for (auto _ : state) {
    int y = 1873, m = 1, d = 1, leap, month, day;
    long sum = 0;
    while (y <= 2100) {
      GetLunarDate(y, m, d, &leap, &month, &day);
      sum += day;
      AddDaysToDate(1, &y, &m, &d);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 83275);  // days from 1873 to 2100
}
BENCHMARK(BM_LunarDateSweep1873To2100)->Unit(benchmark::kMillisecond);

// Computing the months of one solstice year. That of 2025 has no leap month; 2033's
// begins with one (the leap 11th); 2024's has it late (the leap 6th of 2025), so most
// principal terms must be found.
void BM_BuildLunarYear(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(mirt::BuildLunarYear(year));
}
BENCHMARK(BM_BuildLunarYear)->Arg(2025)->Arg(2033)->Arg(2024)->Unit(benchmark::kMicrosecond);

void BM_EquinoxDay(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mirt::EquinoxDay(year, 0.0));
    if (++year > 2099) year = 1900;
  }
}
BENCHMARK(BM_EquinoxDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
