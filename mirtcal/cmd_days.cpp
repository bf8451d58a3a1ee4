// mirtcal days FROM TO: one tab-separated line per day with its weekday, holiday and
// lunisolar facts, for scripts.
#include <array>
#include <cstdio>

#include "engine/civil.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/day_facts.h"
#include "mirtcal/holiday_source.h"
#include "mirtcal/utf8_text.h"

namespace mirtcal {

namespace {

constexpr std::array<OptionRule, 1> kOptions = {{{"--holiday-file", true}}};

// date, weekday, holiday kind, holiday name, rokuyou, leap flag, lunar month, lunar day
void WriteDayLine(std::string& out, const mirt::CivilDate& d, const DayFacts& f) {
  char head[40];
  std::snprintf(head, sizeof head, "%04d-%02d-%02d\t%d\t%d\t", d.year, d.month, d.day,
                f.weekday, f.holidayKind);
  out += head;
  out += Utf8FromSjis(f.holidayName);
  out += '\t';
  if (f.hasLunar) {
    out += Utf8FromSjis(f.rokuyou);
    char tail[40];
    std::snprintf(tail, sizeof tail, "\t%d\t%d\t%d", f.lunarLeap, f.lunarMonth, f.lunarDay);
    out += tail;
  } else {
    out += "\t\t\t";
  }
  out += '\n';
}

}  // namespace

int RunDaysCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "days", problem);
  if (parsed.positional.size() != 2)
    return ReportBadArguments(context, "days", "expected FROM and TO (YYYY-MM-DD)");
  Ymd from{}, to{};
  if (!ParseDateArgument("FROM", parsed.positional[0], from, problem) ||
      !ParseDateArgument("TO", parsed.positional[1], to, problem))
    return ReportBadArguments(context, "days", problem);
  std::int64_t first = mirt::DaysFromCivil(from.year, from.month, from.day);
  std::int64_t last = mirt::DaysFromCivil(to.year, to.month, to.day);
  if (first > last) return ReportBadArguments(context, "days", "FROM is after TO");

  auto holidays = LoadHolidayTable(parsed.Value("--holiday-file"), context.programDir, problem);
  if (!holidays) return ReportBadArguments(context, "days", problem);

  std::string chunk;
  for (std::int64_t z = first; z <= last; ++z) {
    mirt::CivilDate d = mirt::CivilFromDays(z);
    WriteDayLine(chunk, d, FactsOfDay(*holidays, d.year, d.month, d.day));
    if (chunk.size() > 1 << 16) {
      context.out << chunk;
      chunk.clear();
    }
  }
  context.out << chunk;
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
