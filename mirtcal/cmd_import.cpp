// mirtcal import FILE.ics [--dir DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD]: the file's
// events into the schedule files of DIR's schedule folder (default range: a year before
// today to two years after). The whole file is read before anything is written; each file
// is changed under the family's file lock and replaced whole.
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "family/slot_text.h"
#include "ical/import_run.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "mirtcal/platform.h"
#include "schedule/block_save.h"
#include "schedule/data_directory.h"

namespace mirtcal {

namespace {

constexpr std::array<OptionRule, 3> kOptions = {{{"--dir", true}, {"--from", true}, {"--to", true}}};

// Today on the system clock.
std::int64_t TodayDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return mirt::DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::int64_t YearsFrom(std::int64_t day, int years) {
  const mirt::CivilDate c = mirt::CivilFromDays(day);
  const int y = c.year + years;
  return mirt::DaysFromCivil(y, c.month, std::min(c.day, mirt::DaysInMonth(y, c.month)));
}

bool ReadWhole(const std::string& path, std::string& bytes, std::string& reason) {
  if (IsDirectory(path)) {
    reason = "is a folder";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    reason = "cannot be opened";
    return false;
  }
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) reason = "cannot be read";
  return !failed;
}

}  // namespace

int RunImportCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "import", problem);
  if (parsed.positional.size() != 1)
    return ReportBadArguments(context, "import", "expected one FILE.ics");
  const std::int64_t today = TodayDay();
  std::int64_t first = YearsFrom(today, -1), last = YearsFrom(today, 2);
  Ymd d{};
  if (parsed.Has("--from")) {
    if (!ParseDateArgument("--from", parsed.Value("--from"), d, problem))
      return ReportBadArguments(context, "import", problem);
    first = mirt::DaysFromCivil(d.year, d.month, d.day);
  }
  if (parsed.Has("--to")) {
    if (!ParseDateArgument("--to", parsed.Value("--to"), d, problem))
      return ReportBadArguments(context, "import", problem);
    last = mirt::DaysFromCivil(d.year, d.month, d.day);
  }
  if (first > last) return ReportBadArguments(context, "import", "--from is after --to");
  first = std::max(first, mirt::kFirstDay);
  last = std::min(last, mirt::kLastDay);

  const std::string dir = parsed.Value("--dir");
  mirt::DataDirectory data;
  if (!LoadDataDirectory(dir, context.programDir, data, problem))
    return ReportBadArguments(context, "import", problem);

  const std::string file(parsed.positional[0]);
  std::string bytes, reason;
  if (!ReadWhole(file, bytes, reason)) {
    context.err << "mirtcal import: '" << file << "' " << reason << '\n';
    return kExitBadArguments;
  }
  const std::string folder(mirt::SlotText(data.views.path->scheduleDir));
  const auto underLock = [&folder](const std::function<void()>& change) {
    return RunUnderFamilyFileLock(folder, change);
  };
  const mirt::ical::ImportSummary summary = mirt::ical::ImportCalendar(
      bytes, *data.views.path, first, last, mirt::FileBlockStore(), underLock);
  if (!summary.parsed) {
    context.err << "mirtcal import: '" << file << "' is not an iCalendar file: " << summary.problem
                << '\n';
    return kExitBadArguments;
  }
  for (const auto& [uid, why] : summary.refusals) context.err << "refused " << uid << ": " << why << '\n';
  for (const mirt::ical::FileFailure& f : summary.failures)
    context.err << "mirtcal import: cannot write '" << f.path << "': " << f.reason << '\n';
  if (summary.imported > 0) TellFamilyFilesChanged();
  context.out << SummaryLine(summary) << '\n';
  context.out.flush();
  context.err.flush();
  return summary.failures.empty() ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
