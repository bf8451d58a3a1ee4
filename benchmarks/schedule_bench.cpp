// Speed of the schedule store: a month's marks and a month's list over seven family files
// of 10,000 day blocks each, written to a temporary directory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/sections_layout.h"
#include "holidays/holiday_table.h"
#include "list/list_builder.h"
#include "schedule/day_marks.h"
#include "schedule/file_names.h"

namespace {

using namespace mirt;

// Times RefreshDayMarks and BuildListContent on one generated month of schedule files. Both
// benchmarks share the BenchData that Data() builds on first use: its constructor points the
// section paths at a temporary directory, writes the family files, then selects and publishes a
// date in that month. Both call Data() before their loops, so writing the files is not part of the
// measured time.
constexpr int kBlocks = 10000;
constexpr int kYear = 2026;
constexpr int kMonth = 8;

// Seven families of 10,000 blocks, day numbers ascending over the month (the weekly
// file over the week), each block with one entry line of Japanese text and a tab.
class BenchData {
 public:
  BenchData() : sections_(std::make_unique<LocalSections>()) {
    // The clock count in the name keeps separate runs from sharing a directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("mirt-bench-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir_);
    views = sections_->Views();
    const std::string dir = dir_.string();
    CopyCut(views.path->scheduleDir, kPathSlot, dir);
    CopyCut(views.path->birthdayDir, kPathSlot, dir);
    CopyCut(views.path->dayOffStem, kPathSlot, (dir_ / "DOff").string());
    CopyCut(views.path->listIni, kPathSlot, (dir_ / "Quib.ini").string());
    views.env->cyear = views.env->cmon = views.env->cweek = views.env->cbir = 1;
    LoadHolidays(MIRT_DATA_DIR "/Holiday.Dat", *views.dat);
    for (ScheduleFamily family : {FAMILY_ONE_OFF, FAMILY_YEARLY, FAMILY_MONTHLY,
                                  FAMILY_MOVED_LATER, FAMILY_MOVED_EARLIER, FAMILY_WEEKLY,
                                  FAMILY_BIRTHDAY})
      Write(family);
    // The date is set and then read back, so today and the published record take the engine's
    // copy, not the one with zeros typed here.
    DateRecord date{10, kMonth, kYear, 0, 0, 0};
    SetSelectedDate(&date);
    GetSelectedDate(&date);
    views.day->today = date;
    PublishSelectedDate(*views.day, date);
    *views.ovl = {1, 0, 0};  // the whole month
  }
  ~BenchData() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Points into the sections that sections_ owns, so it is valid only while this object lives.
  SharedViews views;

 private:
  void Write(ScheduleFamily family) {
    const int span = family == FAMILY_WEEKLY ? 7 : 31;
    const int first = family == FAMILY_WEEKLY ? 0 : 1;
    std::string bytes;
    for (int i = 0; i < kBlocks; ++i) {
      char line[64];
      // Spreads the blocks evenly in ascending order. For a span of 31, i = 322 gives 1 + 9982 /
      // 10000 = 1, i = 323 gives 2 and i = 9999 gives 31; the weekly file runs from 0 to 6.
      const int number = first + static_cast<int>(static_cast<long long>(i) * span / kBlocks);
      // Birthday blocks carry a two-digit day and a year that cycles from 1950 to 2009.
      if (family == FAMILY_BIRTHDAY)
        std::snprintf(line, sizeof line, ":%02d %d\r\n", number, 1950 + i % 60);
      else
        std::snprintf(line, sizeof line, ":%d\r\n", number);
      bytes += line;
      bytes += Sjis(u8"会議\tentry ");
      bytes += std::to_string(i);
      bytes += "\r\n";
    }
    // Binary mode keeps Windows from turning the "\n" of each "\r\n" into a second "\r\n". The
    // temporary stream closes at the end of the statement, so the file is complete before anything
    // reads it.
    std::ofstream(FamilyFileName(*views.path, family, kYear, kMonth), std::ios::binary) << bytes;
  }

  std::unique_ptr<LocalSections> sections_;
  std::filesystem::path dir_;
};

BenchData& Data() {
  static BenchData data;
  return data;
}

void BM_RefreshDayMarks(benchmark::State& state) {
  BenchData& data = Data();
  MonthGrid grid;
  for (auto _ : state) {
    RefreshDayMarks(data.views, grid);
    benchmark::DoNotOptimize(grid.cellMark);
  }
}
BENCHMARK(BM_RefreshDayMarks)->Unit(benchmark::kMillisecond);

void BM_BuildListContentMonth(benchmark::State& state) {
  BenchData& data = Data();
  ListContent content;
  for (auto _ : state) {
    BuildListContent(data.views, content, nullptr);
    benchmark::DoNotOptimize(content.lines.data());
  }
  // Read after the loop, so it reports the line count of the last pass.
  state.counters["lines"] = static_cast<double>(content.lines.size());
}
BENCHMARK(BM_BuildListContentMonth)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
