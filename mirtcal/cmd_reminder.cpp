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

constexpr std::array<OptionRule, 1> kOptions = {{{"--dir", true}}};

}  // namespace

int RunReminderCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "reminder", problem);
  if (parsed.positional.size() != 3)
    return ReportBadArguments(context, "reminder", "expected YEAR, MONTH and DAY");
  int year = 0, month = 0, day = 0;
  if (!ParseNumberArgument("YEAR", parsed.positional[0], 1582, 9999, year, problem) ||
      !ParseNumberArgument("MONTH", parsed.positional[1], 1, 12, month, problem) ||
      !ParseNumberArgument("DAY", parsed.positional[2], 1, 31, day, problem))
    return ReportBadArguments(context, "reminder", problem);
  const DateRecord selected{day, month, year, 0, 0, 0};
  if (CheckDate(year, month, day) != DATE_VALID || SetSelectedDate(&selected) == 0)
    return ReportBadArguments(context, "reminder", "the date does not exist in the calendar");

  mirt::DataDirectory data;
  const std::string dir = parsed.Has("--dir") ? parsed.Value("--dir") : ".";
  if (!data.Load(mirt::SystemProfileStore(), dir, DefaultHolidayFile(context.programDir), problem))
    return ReportBadArguments(context, "reminder", problem);

  const bool opens = mirt::RunReminderScan(data.views, mirt::SystemProfileStore(), nullptr);
  context.out << (opens ? "open" : "none") << '\n';
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
