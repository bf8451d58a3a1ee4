// mirtcal list YEAR MONTH DAY [--dir DIR] [--today YYYY-MM-DD]: the schedule list of DIR's
// files for that selected date and the list range of DIR's Quib.ini, one line per list
// line, then "# initialTopLine N selectedHeadingLine M". Plays no tune, writes no file.
#include <array>
#include <string>

#include "app/command_line.h"
#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "list/list_builder.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "mirtcal/utf8_text.h"
#include "schedule/data_directory.h"

namespace mirtcal {

namespace {

constexpr std::array<OptionRule, 2> kOptions = {{{"--dir", true}, {"--today", true}}};

}  // namespace

int RunListCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "list", problem);
  if (parsed.positional.size() != 3)
    return ReportBadArguments(context, "list", "expected YEAR, MONTH and DAY");
  Ymd selected{};
  int year = 0, month = 0, day = 0;
  if (!ParseNumberArgument("YEAR", parsed.positional[0], 1582, 9999, year, problem) ||
      !ParseNumberArgument("MONTH", parsed.positional[1], 1, 12, month, problem) ||
      !ParseNumberArgument("DAY", parsed.positional[2], 1, 31, day, problem))
    return ReportBadArguments(context, "list", problem);
  if (CheckDate(year, month, day) != DATE_VALID)
    return ReportBadArguments(context, "list", "the date does not exist in the calendar");
  selected = {year, month, day};

  mirt::DataDirectory data;
  const std::string dir = parsed.Has("--dir") ? parsed.Value("--dir") : ".";
  if (!data.Load(mirt::SystemProfileStore(), dir, DefaultHolidayFile(context.programDir), problem))
    return ReportBadArguments(context, "list", problem);
  if (parsed.Has("--today")) {
    Ymd today{};
    if (!ParseDateArgument("--today", parsed.Value("--today"), today, problem))
      return ReportBadArguments(context, "list", problem);
    mirt::SetTodayFromClock(*data.views.day, {today.year, today.month, today.day,
                                              WeekdayOf(today.year, today.month, today.day)});
  }

  DateRecord record{selected.day, selected.month, selected.year,
                    WeekdayOf(selected.year, selected.month, selected.day), 0, 0};
  mirt::PublishSelectedDate(*data.views.day, record);
  mirt::ListContent content;
  mirt::BuildListContent(data.views, content, nullptr);

  std::string text;
  for (const std::string& line : content.lines) (text += line) += '\n';
  context.out << Utf8FromSjis(text) << "# initialTopLine " << content.TopLineOrEnd()
              << " selectedHeadingLine " << content.selectedHeadingLine << '\n';
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
