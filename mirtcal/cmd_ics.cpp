// mirtcal ics FROM TO [--dir DIR] [--no-holidays] [--rokuyou] [--lunar] [--koyomi]
// [--days-off] [--schedules] [--birthdays] [-o FILE]: the calendar's days as an iCalendar
// file for other calendar programs: all-day, transparent events, and an entry that starts
// with a time as a timed, busy event in Asia/Tokyo; holidays
// unless left out, each other kind on request (--koyomi: 節気, 雑節 and moon phases). Yearly, monthly and weekly schedules and birthdays of
// unknown year recur by RRULE from a fixed first day; a birthday with a year of birth is
// one event a year with the age; a moved monthly entry is one event per month it falls in.
// UIDs come from what an entry is, never from its text or the range, so a later export
// updates an earlier import.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "engine/mirtcore.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "ical/export/ics_export.h"
#include "ical/export/ics_writer.h"
#include "mirtcal/platform.h"
#include "schedule/data_directory.h"

namespace mirtcal {

namespace {

constexpr std::array<OptionRule, 9> kOptions = {{{"--dir", true},
                                                 {"--output", true},
                                                 {"--no-holidays", false},
                                                 {"--rokuyou", false},
                                                 {"--lunar", false},
                                                 {"--koyomi", false},
                                                 {"--days-off", false},
                                                 {"--schedules", false},
                                                 {"--birthdays", false}}};

}  // namespace

int RunIcsCommand(const CommandArgs& args, CommandContext& context) {
  CommandArgs spelled(args);
  for (std::string_view& a : spelled)
    if (a == "-o") a = "--output";
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(spelled, kOptions, parsed, problem))
    return ReportBadArguments(context, "ics", problem);
  if (parsed.positional.size() != 2)
    return ReportBadArguments(context, "ics", "expected FROM and TO (YYYY-MM-DD)");
  Ymd from{}, to{};
  if (!ParseDateArgument("FROM", parsed.positional[0], from, problem) ||
      !ParseDateArgument("TO", parsed.positional[1], to, problem))
    return ReportBadArguments(context, "ics", problem);
  const std::int64_t first = mirt::DaysFromCivil(from.year, from.month, from.day);
  const std::int64_t last = mirt::DaysFromCivil(to.year, to.month, to.day);
  if (first > last) return ReportBadArguments(context, "ics", "FROM is after TO");

  const std::string dir = parsed.Value("--dir");
  mirt::DataDirectory data;
  if (!LoadDataDirectory(dir, context.programDir, data, problem))
    return ReportBadArguments(context, "ics", problem);

  mirt::ical::IcsRequest request;
  request.holidays = !parsed.Has("--no-holidays");
  request.rokuyou = parsed.Has("--rokuyou");
  request.lunar = parsed.Has("--lunar");
  request.koyomi = parsed.Has("--koyomi");
  request.daysOff = parsed.Has("--days-off");
  request.schedules = parsed.Has("--schedules");
  request.birthdays = parsed.Has("--birthdays");

  if (!CheckDataFolders(data, request.schedules, request.birthdays, problem)) {
    context.err << "mirtcal ics: " << problem << '\n';
    return kExitFailed;
  }
  int replaced = 0;
  if (!parsed.Has("--output")) {
    std::string text;
    replaced = mirt::ical::BuildIcsExport(data.views, request, first, last, mirt::ical::StampNow(), text);
    context.out << text;
    context.out.flush();
    if (!context.out) return kExitFailed;
  } else {
    const std::string target = parsed.Value("--output");
    std::string native;
    if (!NativePath(target, true, native))
      return ReportBadArguments(context, "ics", "the output file " + UnusablePathProblem(target));
    if (mirt::ical::WriteIcsExportFile(native, data.views, request, first, last, &replaced) != 0) {
      context.err << "mirtcal ics: cannot write '" << target << "'\n";
      return kExitFailed;
    }
  }
  if (replaced > 0)
    context.err << "mirtcal ics: " << replaced
                << " characters could not be converted and show as U+FFFD\n";
  return kExitOk;
}

}  // namespace mirtcal