// mirtcal equinox FROM_YEAR TO_YEAR: the days of the vernal (March) and autumnal
// (September) equinox in Japan, one tab-separated line per year.
#include <cstdio>
#include <string>

#include "engine/mirtcore.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"

namespace mirtcal {

namespace {

// 1582's equinoxes fall before the calendar's first day, 1582-10-15.
constexpr int kFirstYear = 1583;
constexpr int kLastYear = 9999;

}  // namespace

int RunEquinoxCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, {}, parsed, problem))
    return ReportBadArguments(context, "equinox", problem);
  if (parsed.positional.size() != 2)
    return ReportBadArguments(context, "equinox", "expected FROM_YEAR and TO_YEAR");
  int from = 0, to = 0;
  if (!ParseNumberArgument("FROM_YEAR", parsed.positional[0], kFirstYear, kLastYear, from,
                           problem) ||
      !ParseNumberArgument("TO_YEAR", parsed.positional[1], kFirstYear, kLastYear, to, problem))
    return ReportBadArguments(context, "equinox", problem);
  if (from > to) return ReportBadArguments(context, "equinox", "FROM_YEAR is after TO_YEAR");

  std::string text;
  for (int year = from; year <= to; ++year) {
    char line[32];
    std::snprintf(line, sizeof line, "%d\t%d\t%d\n", year, GetVernalEquinoxDay(year),
                  GetAutumnalEquinoxDay(year));
    text += line;
  }
  context.out << text;
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
