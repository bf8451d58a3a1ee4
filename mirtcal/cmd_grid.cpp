// mirtcal grid YEAR MONTH [--dir DIR]: the 42 cells of the month grid with the schedule
// marks of DIR's files, one line per cell in index order (column * 6 + row):
// index, column, row, cellDay, cellClass (-1 for another month's day), cellMark, rokuyou.
#include <array>
#include <string>

#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "engine/base/utf8_text.h"
#include "schedule/data_directory.h"
#include "schedule/day_marks.h"

namespace mirtcal {

namespace {

constexpr std::array<OptionRule, 1> kOptions = {{{"--dir", true}}};

}  // namespace

int RunGridCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "grid", problem);
  if (parsed.positional.size() != 2)
    return ReportBadArguments(context, "grid", "expected YEAR and MONTH");
  int year = 0, month = 0;
  if (!ParseNumberArgument("YEAR", parsed.positional[0], 1582, 9999, year, problem) ||
      !ParseNumberArgument("MONTH", parsed.positional[1], 1, 12, month, problem))
    return ReportBadArguments(context, "grid", problem);
  // The last day of the month is within the calendar's range for every month it shows.
  const DateRecord last{GetDaysInMonth(month, year), month, year, 0, 0, 0};
  if (CheckDate(year, month, last.day) != DATE_VALID || SetSelectedDate(&last) == 0)
    return ReportBadArguments(context, "grid", "the month is outside the calendar");

  mirt::DataDirectory data;
  if (!LoadDataDirectory(parsed.Value("--dir"), context.programDir, data, problem))
    return ReportBadArguments(context, "grid", problem);
  if (!CheckDataFolders(data, true, false, problem)) {
    context.err << "mirtcal grid: " << problem << '\n';
    return kExitFailed;
  }

  mirt::MonthGrid grid;
  mirt::RefreshDayMarks(data.views, grid);
  std::string text;
  for (int cell = 0; cell < mirt::kGridCells; ++cell) {
    text += std::to_string(cell) + '\t' + std::to_string(cell / mirt::kGridRows) + '\t' +
            std::to_string(cell % mirt::kGridRows) + '\t' + std::to_string(grid.cellDay[cell]) +
            '\t' + std::to_string(grid.cellClass[cell]) + '\t' +
            std::to_string(grid.cellMark[cell]) + '\t' +
            (grid.rokuyouShown ? grid.cellRokuyou[cell] : "") + '\n';
  }
  context.out << mirt::Utf8FromSjis(text);
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
