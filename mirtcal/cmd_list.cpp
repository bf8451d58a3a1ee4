// mirtcal list YEAR MONTH DAY [--dir DIR] [--today YYYY-MM-DD]: the schedule list of DIR's
// files for that selected date and the list range of DIR's Quib.ini, one line per list
// line, then "# initialTopLine N selectedHeadingLine M". Plays no tune, writes no file.
#include <array>
#include <string>

#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "list/list_builder.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "engine/base/utf8_text.h"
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
  Ymd selected{};
  if (!ParseDayArguments(parsed.positional, selected, problem))
    return ReportBadArguments(context, "list", problem);

  mirt::DataDirectory data;
  if (!LoadDataDirectory(parsed.Value("--dir"), context.programDir, data, problem))
    return ReportBadArguments(context, "list", problem);
  if (!CheckDataFolders(data, true, true, problem)) {
    context.err << "mirtcal list: " << problem << '\n';
    return kExitFailed;
  }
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
  context.out << mirt::Utf8FromSjis(text) << "# initialTopLine " << content.TopLineOrEnd()
              << " selectedHeadingLine " << content.selectedHeadingLine << '\n';
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
