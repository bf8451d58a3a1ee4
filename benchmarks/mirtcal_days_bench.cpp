// `mirtcal days` over 1873-2100, every year with rokuyou: the whole output of one run,
// holidays from the shipped table, written to memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "mirtcal/commands.h"

namespace {

void BM_DaysOutput1873To2100(benchmark::State& state) {
  const std::string holidayFile = MIRT_DATA_DIR "/Holiday.Dat";
  const mirtcal::CommandArgs args = {"1873-01-01", "2100-12-31", "--holiday-file", holidayFile};
  std::size_t bytes = 0, lines = 0;
  for (auto _ : state) {
    std::string text, errText;
    mirtcal::TextSink out(text), err(errText);
    mirtcal::CommandContext context{out, err, ""};
    if (mirtcal::RunDaysCommand(args, context) != mirtcal::kExitOk) {
      state.SkipWithError(errText.c_str());
      break;
    }
    bytes = text.size();
    lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["days"] = static_cast<double>(lines);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DaysOutput1873To2100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
