// Speed of the reminder planner: the next due time of a month whose one-off file holds
// 10,000 timed entries, with the monthly and weekly files as large beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/civil.h"
#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"
#include "family/sections_layout.h"
#include "holidays/holiday_table.h"
#include "reminders/reminder_plan.h"
#include "reminders/reminder_state.h"
#include "schedule/file_names.h"

namespace {

using namespace mirt;

// Writes three generated schedule files to a temporary directory, then times planning and picking
// the next due minute as one step. BenchData owns both the directory and the sections that views
// comes from, so it has to outlive the loop that uses them. Its setup runs before the loop and is
// not timed.
constexpr int kEntries = 10000;
constexpr int kYear = 2026;
constexpr int kMonth = 8;

class BenchData {
 public:
  BenchData() : sections_(std::make_unique<LocalSections>()) {
    dir_ = std::filesystem::temp_directory_path() /
           ("mirt-remind-bench-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir_);
    views = sections_->Views();
    // The directory must be in the path section before Write runs, because FamilyFileName gets the
    // file's name from that section.
    CopyCut(views.path->scheduleDir, kPathSlot, dir_.string());
    LoadHolidays(MIRT_DATA_DIR "/Holiday.Dat", *views.dat);
    for (ScheduleFamily family : {FAMILY_ONE_OFF, FAMILY_MONTHLY, FAMILY_WEEKLY}) Write(family);
  }
  ~BenchData() { std::filesystem::remove_all(dir_); }
  SharedViews views;

 private:
  // 10,000 entries over the month's days (the week's in the weekly file), each with a time.
  void Write(ScheduleFamily family) {
    const int days = family == FAMILY_WEEKLY ? 7 : 31;
    // The extra one makes up for the division's remainder: 31 * 323 = 10,013 entries in the
    // one-off and monthly files, 7 * 1,429 = 10,003 in the weekly one.
    const int perDay = kEntries / days + 1;
    std::string bytes;
    for (int d = 0; d < days; ++d) {
      char line[32];
      std::snprintf(line, sizeof line, ":%02d\r\n", family == FAMILY_WEEKLY ? d : d + 1);
      bytes += line;
      for (int i = 0; i < perDay; ++i) {
        // Entries are not in time order: i = 205 gives 23:55 and i = 206 wraps to 00:02. As 7 and
        // 1,440 share no factor, a time would repeat only after 1,440 entries, more than a day
        // holds here.
        const int minute = (i * 7) % 1440;
        std::snprintf(line, sizeof line, "%02d:%02d ", minute / 60, minute % 60);
        bytes += line;
        bytes += Sjis(u8"打ち合わせ\t会議室").c_str();
        bytes += "\r\n";
      }
    }
    std::ofstream(FamilyFileName(*views.path, family, kYear, kMonth), std::ios::binary) << bytes;
  }
  std::unique_ptr<LocalSections> sections_;
  std::filesystem::path dir_;
};

void BM_NextReminderOfTheMonth(benchmark::State& state) {
  BenchData data;
  // 09:03 on 14 August falls between entries of the one-off file, whose next time that day is
  // 09:06 (i = 78).
  const std::int64_t now = MinuteCount(DaysFromCivil(kYear, kMonth, 14), 9 * 60 + 3);
  const std::vector<ReminderMark> marks;
  for (auto _ : state) {
    const std::vector<Reminder> plan = PlanReminders(data.views, now, 10);
    benchmark::DoNotOptimize(NextReminderMinute(plan, marks, now));
  }
}
BENCHMARK(BM_NextReminderOfTheMonth)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
