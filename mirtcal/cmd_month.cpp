// mirtcal month YEAR MONTH: the month as the calendar shows it, for a terminal: caption,
// weekday header, six-week grid with holidays (*), today ([ ]) and rokuyou (with --terms
// the 二十四節気 under it), then the month's holidays by name.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "engine/base/local_clock.h"
#include "engine/base/sjis_literal.h"
#include "engine/mirtcore.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "holidays/day_facts.h"
#include "mirtcal/holiday_source.h"
#include "engine/base/utf8_text.h"
#include "schedule/data_directory.h"
#include "schedule/day_marks.h"

namespace mirtcal {

namespace {

// Builds a whole month as one Shift-JIS text and converts it to UTF-8 once, at the end.
// RunMonthCommand checks the arguments, then fills a MonthView with the month, the day to bracket,
// a holiday table and, with --dir, the marks per day. Render reads that view alone: it gathers the
// facts of each day first, then lays out the weeks and lists the holidays from the same facts. The
// holiday table and the marks must therefore be in place before Render is called.
constexpr std::array<OptionRule, 5> kOptions = {{{"--monday", false},
                                                 {"--holiday-file", true},
                                                 {"--today", true},
                                                 {"--dir", true},
                                                 {"--terms", false}}};
// Must equal what the cell format in Render prints: mark, holiday sign, bracket, two digits,
// bracket, so 1+1+1+2+1 = 6.
constexpr int kCellWidth = 6;
constexpr int kColumns = 7;

Ymd TodayFromClock() {
  const mirt::LocalDate now = mirt::LocalDateNow();
  return {now.year, now.month, now.day};
}

// Pads a Shift-JIS text on the left to `width` columns.
std::string PadLeft(const std::string& text, int width) {
  // The width is counted in display columns, not bytes, so double-byte text lines up with digits.
  // A text already too wide comes back uncut.
  int w = mirt::DisplayWidth(text);
  return w >= width ? text : std::string(static_cast<std::size_t>(width - w), ' ') + text;
}

// Moves the finished line into the text and empties it, so the caller can go on filling the same
// buffer. A line of blanks alone still yields an empty line.
void EndLine(std::string& sjis, std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  sjis += line;
  sjis += '\n';
  line.clear();
}

// What Render needs to know. The holiday table is borrowed and must outlive the call; an empty
// `marked` means that no data directory was given, which also drops the legend.
struct MonthView {
  int year, month;
  bool mondayFirst;
  bool terms;  // a line of 二十四節気 under the rokuyou of a week that has one
  Ymd today;
  const mirt::DatSection* holidays;
  std::vector<int> marked;  // per day 1..31: entries in the data directory's files
};

std::string Caption(const MonthView& v) {
  DateRecord first{1, v.month, v.year, WeekdayOf(v.year, v.month, 1), 0, 0};
  char caption[32];
  BuildMonthCaption(&first, caption, sizeof caption, 0, 2, 0, 0, 0);  // calendar row 0
  // Centres over the 42 columns of the grid: a caption 12 columns wide gets 15 blanks. A negative
  // pad must become 0 before the cast to size_t.
  int pad = (kCellWidth * kColumns - mirt::DisplayWidth(caption)) / 2;
  return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + caption;
}

std::string WeekdayHeader(const MonthView& v) {
  std::string line;
  for (int c = 0; c < kColumns; ++c) {
    char label[16];
    // With Monday first, column 6 gives (6 + 1) % 7 = 0, which is Sunday.
    BuildWeekdayName((c + (v.mondayFirst ? 1 : 0)) % 7, label, sizeof label, 0, 0);
    // Five columns and a blank put the end of the label above the last digit of the day, the fifth
    // character of a cell.
    line += PadLeft(label, kCellWidth - 1) + " ";
  }
  return line;
}

std::string Render(const MonthView& v) {
  std::string sjis = Caption(v) + "\n";
  std::string line = WeekdayHeader(v);
  EndLine(sjis, line);

  int days = GetDaysInMonth(v.month, v.year);
  // Blank cells before day 1. Adding 7 keeps the remainder from going negative: a month starting
  // on Sunday with Monday first gives (0 - 1 + 7) % 7 = 6.
  int lead = (WeekdayOf(v.year, v.month, 1) - (v.mondayFirst ? 1 : 0) + 7) % 7;
  bool lunar = HasRokuyou(v.year) != 0;
  // One slot more than the days, so that the day number is the index; slot 0 stays unused.
  std::vector<mirt::DayFacts> facts(static_cast<std::size_t>(days) + 1);
  for (int d = 1; d <= days; ++d) facts[d] = mirt::FactsOfDay(*v.holidays, v.year, v.month, d);

  // The first week may start below 1: with lead 3 it starts at -2, and column 3 is day 1. A 31-day
  // month with lead 6 takes six weeks.
  for (int weekStart = 1 - lead; weekStart <= days; weekStart += kColumns) {
    std::string labels, termLine;
    bool anyShown = false, anyTerm = false;
    for (int c = 0; c < kColumns; ++c) {
      int d = weekStart + c;
      // The day bounds are tested first, so only days of this month are converted and compared
      // with the calendar's range.
      bool shown = d >= 1 && d <= days &&
                   mirt::IsInRange(mirt::DaysFromCivil(v.year, v.month, d));
      if (!shown) {
        line += std::string(kCellWidth, ' ');
        labels += std::string(kCellWidth, ' ');
        termLine += std::string(kCellWidth, ' ');
        continue;
      }
      anyShown = true;
      bool today = v.today.year == v.year && v.today.month == v.month && v.today.day == d;
      char cell[16];
      const bool mark = static_cast<std::size_t>(d) < v.marked.size() && v.marked[d] != 0;
      // A marked holiday on the 5th that is also today reads "+*[ 5]".
      std::snprintf(cell, sizeof cell, "%c%c%c%2d%c", mark ? '+' : ' ',
                    facts[d].holidayKind != 0 ? '*' : ' ',
                    today ? '[' : ' ', d, today ? ']' : ' ');
      line += cell;
      labels += PadLeft(facts[d].rokuyou, kCellWidth);
      termLine += PadLeft(GetSolarTermName(facts[d].koyomi.solarTerm), kCellWidth);
      anyTerm = anyTerm || facts[d].koyomi.solarTerm >= 0;
    }
    if (!anyShown) {  // a week wholly before the calendar's first day
      // `line` lives across weeks, so its blanks must go or they would shift the next week.
      line.clear();
      continue;
    }
    EndLine(sjis, line);
    if (lunar) EndLine(sjis, labels);
    if (v.terms && anyTerm) EndLine(sjis, termLine);
  }

  bool listed = false;
  for (int d = 1; d <= days; ++d) {
    if (facts[d].holidayKind == 0) continue;
    if (!listed) sjis += '\n';
    listed = true;
    char day[16];
    std::snprintf(day, sizeof day, "%2d ", d);
    sjis += day + facts[d].holidayName + "\n";
  }
  // What the data directory's marks mean.
  if (!v.marked.empty()) sjis += mirt::Sjis(u8"\n+ 予定・誕生日のある日\n");
  return mirt::Utf8FromSjis(sjis);
}

}  // namespace

int RunMonthCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "month", problem);
  if (parsed.positional.size() != 2)
    return ReportBadArguments(context, "month", "expected YEAR and MONTH");
  MonthView view{0, 0, parsed.Has("--monday"), parsed.Has("--terms"), TodayFromClock(),
                 nullptr, {}};
  if (!ParseNumberArgument("YEAR", parsed.positional[0], 1582, 9999, view.year, problem) ||
      !ParseNumberArgument("MONTH", parsed.positional[1], 1, 12, view.month, problem))
    return ReportBadArguments(context, "month", problem);
  if (view.year == 1582 && view.month < 10)
    return ReportBadArguments(context, "month",
                              "months before October 1582 are outside the calendar");
  if (parsed.Has("--today") &&
      !ParseDateArgument("--today", parsed.Value("--today"), view.today, problem))
    return ReportBadArguments(context, "month", problem);

  // Keeps the table alive until the function returns, since the view holds only a plain pointer to
  // it.
  auto holidays = LoadHolidayTable(parsed.Value("--holiday-file"), context.programDir, problem);
  if (!holidays) return ReportBadArguments(context, "month", problem);
  view.holidays = holidays.get();

  // With a data directory, the days that carry schedules or birthdays are marked, from
  // the same grid the calendar builds; its holiday table serves unless one was named.
  mirt::DataDirectory data;
  if (parsed.Has("--dir")) {
    if (!LoadDataDirectory(parsed.Value("--dir"), context.programDir, data, problem))
      return ReportBadArguments(context, "month", problem);
    if (!CheckDataFolders(data, true, false, problem)) {
      context.err << "mirtcal month: " << problem << '\n';
      return kExitFailed;
    }
    const DateRecord first{1, view.month, view.year, 0, 0, 0};
    const DateRecord last{GetDaysInMonth(view.month, view.year), view.month, view.year, 0, 0, 0};
    // The first day is tried only when the last one is refused, so a month that lies partly in the
    // calendar passes if either end does. The accepted date stays selected for the grid built
    // next.
    if (SetSelectedDate(&last) == 0 && SetSelectedDate(&first) == 0)
      return ReportBadArguments(context, "month", "the month is outside the calendar");
    mirt::MonthGrid grid;
    mirt::RefreshDayMarks(data.views, grid);
    // 32 slots let days 1 to 31 index directly.
    view.marked.assign(32, 0);
    for (int d = 1; d <= GetDaysInMonth(view.month, view.year); ++d) {
      const auto& cell = grid.dayCell[d];
      view.marked[d] = grid.cellMark[mirt::CellIndex(cell.column, cell.row)];
    }
    // A named holiday file wins over the directory's table, which wins over the default. `data` is
    // declared outside this block because Render still uses the table.
    if (!parsed.Has("--holiday-file")) view.holidays = data.views.dat;
  }

  context.out << Render(view);
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
