// mirtcal reminder YEAR MONTH DAY [--dir DIR]: "open" when the reminder scan over DIR's
// files would open the list window for that selected date, "none" otherwise.
#include <array>
#include <string>

#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "schedule/data_directory.h"
#include "schedule/reminder_scan.h"

namespace mirtcal {

namespace {

// Answers in one word whether the reminder scan would open the window. The date travels through
// the engine's selected date, not as an argument of the scan, so it has to be set before
// RunReminderScan runs.
constexpr std::array<OptionRule, 1> kOptions = {{{"--dir", true}}};

}  // namespace

int RunReminderCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "reminder", problem);
  Ymd date{};
  if (!ParseDayArguments(parsed.positional, date, problem))
    return ReportBadArguments(context, "reminder", problem);
  const DateRecord selected{date.day, date.month, date.year, 0, 0, 0};
  // A return of 0 means the engine refused the date; stopping here keeps the scan from answering
  // for another day.
  if (SetSelectedDate(&selected) == 0)
    return ReportBadArguments(context, "reminder", "the date does not exist in the calendar");

  mirt::DataDirectory data;
  if (!LoadDataDirectory(parsed.Value("--dir"), context.programDir, data, problem))
    return ReportBadArguments(context, "reminder", problem);
  // Only the schedule folder is required here; the birthday folder is not checked.
  if (!CheckDataFolders(data, true, false, problem)) {
    context.err << "mirtcal reminder: " << problem << '\n';
    return kExitFailed;
  }

  const bool opens = mirt::RunReminderScan(data.views, mirt::SystemProfileStore(), nullptr);
  // Both answers exit with kExitOk, so a script must read the word, not the exit code.
  context.out << (opens ? "open" : "none") << '\n';
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
