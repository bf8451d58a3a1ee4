// mirtcal's subcommands run in process: refusals of bad arguments, the columns of `days`
// (the koyomi's among them), the equinox table and the month view.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "mirtcal/commands.h"

namespace {

using mirtcal::CommandArgs;
using mirtcal::CommandFunction;

// MIRT_DATA_DIR must be defined as a string literal, because it is joined to the file name by
// literal concatenation.
const std::string kHolidayFile = MIRT_DATA_DIR "/Holiday.Dat";

struct Result {
  int code;
  std::string out, err;
};

// Calls the command directly and collects both streams as text. args is taken by value, so its
// strings live until the command has returned and the views made from them stay valid.
Result RunCommand(CommandFunction command, std::vector<std::string> args) {
  std::ostringstream out, err;
  mirtcal::CommandContext context{out, err, ""};
  CommandArgs views(args.begin(), args.end());
  int code = command(views, context);
  return {code, out.str(), err.str()};
}

// Splits at '\n' and drops it; a final newline gives no extra empty line, so "a\n" and "a" both
// give one line. Empty text gives an empty vector, on which at(0) throws.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Unlike Lines, keeps empty fields at every place: n tabs always give n + 1 columns, so "a\t\tb"
// gives three and an empty line gives one empty column. The column counts and indices below rely
// on this.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    columns.push_back(line.substr(start, tab - start));
  // The rest after the last tab is a column too, even when it is empty.
  columns.push_back(line.substr(start));
  return columns;
}

TEST(MirtcalCommands, BadArgumentsExit2WithOneLineNamingTheProblem) {
  struct Case {
    CommandFunction command;
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {mirtcal::RunDaysCommand, {}, "expected FROM and TO"},
      {mirtcal::RunDaysCommand, {"1997-05-01"}, "expected FROM and TO"},
      {mirtcal::RunDaysCommand, {"1997-5-1", "1997-05-02"}, "FROM '1997-5-1' is not a date"},
      {mirtcal::RunDaysCommand, {"1997-05-01", "1997-02-29"}, "TO '1997-02-29' does not exist"},
      {mirtcal::RunDaysCommand, {"1582-10-14", "1582-10-20"}, "outside 1582-10-15..9999-12-31"},
      {mirtcal::RunDaysCommand, {"9999-12-31", "10000-01-01"}, "TO '10000-01-01'"},
      {mirtcal::RunDaysCommand, {"1997-05-02", "1997-05-01"}, "FROM is after TO"},
      {mirtcal::RunDaysCommand, {"1997-05-01", "1997-05-02", "--bogus"}, "unknown option '--bogus'"},
      {mirtcal::RunDaysCommand, {"1997-05-01", "1997-05-02", "--holiday-file"}, "needs a value"},
      {mirtcal::RunDaysCommand,
       {"1997-05-01", "1997-05-02", "--holiday-file", "/no/such/Holiday.Dat"},
       "holiday file '/no/such/Holiday.Dat' cannot be read"},
      {mirtcal::RunEquinoxCommand, {"2020"}, "expected FROM_YEAR and TO_YEAR"},
      {mirtcal::RunEquinoxCommand, {"1582", "1600"}, "FROM_YEAR '1582' is outside 1583..9999"},
      {mirtcal::RunEquinoxCommand, {"2000", "10000"}, "TO_YEAR '10000' is outside"},
      {mirtcal::RunEquinoxCommand, {"20x0", "2030"}, "FROM_YEAR '20x0' is not a number"},
      {mirtcal::RunEquinoxCommand, {"-5", "2030"}, "FROM_YEAR '-5' is not a number"},
      {mirtcal::RunEquinoxCommand, {"2030", "2020"}, "FROM_YEAR is after TO_YEAR"},
      {mirtcal::RunMonthCommand, {"1997"}, "expected YEAR and MONTH"},
      {mirtcal::RunMonthCommand, {"1997", "13"}, "MONTH '13' is outside 1..12"},
      {mirtcal::RunMonthCommand, {"1582", "9"}, "before October 1582"},
      {mirtcal::RunMonthCommand, {"1997", "5", "--today", "1997-05-32"}, "--today '1997-05-32'"},
  };
  // The ASSERT in this loop ends the whole test at the first case whose error is not exactly one
  // line; the EXPECT checks let the later cases run.
  for (const Case& c : cases) {
    Result r = RunCommand(c.command, c.args);
    EXPECT_EQ(r.code, 2) << c.mentions;
    EXPECT_TRUE(r.out.empty()) << c.mentions;
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    // rfind with position 0 can match only at the start, so this asks for the prefix "mirtcal ".
    EXPECT_EQ(r.err.rfind("mirtcal ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
  }
}

// The columns by index: 0 date, 1 weekday with Sunday as 0, 2 kind of day, 3 holiday name, 4
// rokuyou, 5 leap month flag, 6 lunar month, 7 lunar day, and 8 to 12 the koyomi. A new column in
// between shifts the indices used in the tests below.
TEST(MirtcalCommands, DaysGivesOneLineOfThirteenColumnsPerDay) {
  Result r = RunCommand(mirtcal::RunDaysCommand,
                 {"1997-04-28", "1997-05-07", "--holiday-file", kHolidayFile});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  // Has to be an ASSERT, since lines[9] is read below without a bounds check.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "1997-04-28\t1\t0\t\t赤口\t0\t3\t22\t\t\t\t20.7\t庚子");
  EXPECT_EQ(lines[1], "1997-04-29\t2\t1\tみどりの日\t先勝\t0\t3\t23\t\t土用の丑の日\t\t21.7\t辛丑");
  EXPECT_EQ(lines[5], "1997-05-03\t6\t1\t憲法記念日\t大安\t0\t3\t27\t\t\t\t25.7\t乙巳");
  // a new lunar month on the day of the new moon (05:47 JST)
  EXPECT_EQ(lines[9], "1997-05-07\t3\t0\t\t仏滅\t0\t4\t1\t\t\t新月\t0.3\t己酉");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> c = Columns(lines[i]);
    ASSERT_EQ(c.size(), 13u) << lines[i];
    // The range starts on a Monday, so i = 0 gives 1 and i = 6, Sunday 4 May, gives 0.
    EXPECT_EQ(c[1], std::to_string((1 + i) % 7)) << lines[i];
  }
}

// The moon's age is the one at noon. A new moon at 10:55 is about an hour old by then and prints
// 0.0; one at 20:57 is still to come, so that day shows 29.1, counted from the new moon before,
// though its phase column already names the new one.
TEST(MirtcalCommands, DaysKoyomiColumns) {
  const struct {
    const char* day;
    const char* columns;  // term, 雑節, phase, age, 干支
  } cases[] = {
      {"2024-02-03", "\t節分\t下弦\t22.6\t丁酉"},
      {"2024-02-04", "立春\t\t\t23.6\t戊戌"},
      {"2024-05-01", "\t八十八夜・土用の丑の日\t下弦\t22.4\t乙丑"},
      {"2024-09-03", "\t\t新月\t0.0\t庚午"},     // new moon 10:55, before noon
      {"2024-01-11", "\t\t新月\t29.1\t甲戌"},    // new moon 20:57, after noon
      {"1873-01-01", "\t\t\t1.9\t癸丑"},         // the first day served
      {"1872-12-31", "\t\t\t\t壬子"},            // before it: 干支 alone
      {"2101-01-01", "\t\t\t\t戊申"},
  };
  for (const auto& c : cases) {
    Result r = RunCommand(mirtcal::RunDaysCommand, {c.day, c.day, "--holiday-file", kHolidayFile});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> columns = Columns(Lines(r.out).at(0));
    ASSERT_EQ(columns.size(), 13u) << r.out;
    std::string koyomi;
    // Joins columns 8 to 12 with tabs again, so each expected string holds four tabs however many
    // of its fields are empty.
    for (std::size_t i = 8; i < 13; ++i) koyomi += (i > 8 ? "\t" : "") + columns[i];
    EXPECT_EQ(koyomi, c.columns) << c.day;
  }
}

// 5 May 2019 was a Sunday and a holiday, so Monday the 6th is its substitute, printed as kind 4.
// No exit codes are checked here; a run without output fails through at(0) instead.
TEST(MirtcalCommands, DaysShowsSubstituteHolidaysLeapMonthsAndYearsWithoutRokuyou) {
  Result r = RunCommand(mirtcal::RunDaysCommand,
                 {"2019-05-06", "2019-05-06", "--holiday-file", kHolidayFile});
  EXPECT_EQ(Columns(Lines(r.out).at(0)).at(2), "4");
  EXPECT_EQ(Columns(Lines(r.out).at(0)).at(3), "振替休日");

  r = RunCommand(mirtcal::RunDaysCommand, {"2020-05-22", "2020-05-23"});
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  // Both days belong to a month numbered 4; only the flag in column 5 tells the leap month from
  // the regular one.
  EXPECT_EQ(Columns(lines[0]).at(5) + "/" + Columns(lines[0]).at(6), "0/4");
  EXPECT_EQ(Columns(lines[1]).at(5) + "/" + Columns(lines[1]).at(6) + "/" + Columns(lines[1]).at(7),
            "1/4/1");  // the leap 4th month of 2020 begins

  r = RunCommand(mirtcal::RunDaysCommand, {"1600-01-01", "1600-01-01"});
  // Without lunar data columns 3 to 11 stay empty, but their tabs are still written; weekday, kind
  // and 干支 remain.
  EXPECT_EQ(r.out, "1600-01-01\t6\t0\t\t\t\t\t\t\t\t\t\t辛酉\n");
}

TEST(MirtcalCommands, DaysFillsTheRokuyouColumnForEveryDayOf1873To2100) {
  Result r = RunCommand(mirtcal::RunDaysCommand,
                        {"1873-01-01", "2100-12-31", "--holiday-file", kHolidayFile});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  // 228 years of 365 days are 83220, plus 55 leap days: 1876 to 2096 has 56 years divisible by
  // four, less 1900.
  ASSERT_EQ(lines.size(), 83275u);
  // The order matters: the place in this list is (lunar month + lunar day) % 6. The 22nd of the
  // 3rd month gives 25 % 6 = 1, 赤口.
  const std::vector<std::string> names = {"大安", "赤口", "先勝", "友引", "先負", "仏滅"};
  int unfilled = 0;
  for (const std::string& line : lines) {
    std::vector<std::string> c = Columns(line);
    // The size test comes first so that the indexing after it stays within the line, and the empty
    // fields are ruled out before stoi, which would throw on them.
    bool ok = c.size() == 13 && (c[5] == "0" || c[5] == "1") && !c[6].empty() && !c[7].empty() &&
              !c[11].empty() && !c[12].empty();
    if (ok) {
      // The label agrees with the lunar date printed beside it.
      int index = (std::stoi(c[6]) + std::stoi(c[7])) % 6;
      ok = c[4] == names[static_cast<std::size_t>(index)];
    }
    // Counts every bad line but prints only the first three, so that a general failure does not
    // flood the log with thousands of lines.
    if (!ok && ++unfilled <= 3) ADD_FAILURE() << line;
  }
  EXPECT_EQ(unfilled, 0);
}

// Each row is the year, the day in March and the day in September.
TEST(MirtcalCommands, EquinoxDays) {
  Result r = RunCommand(mirtcal::RunEquinoxCommand, {"2020", "2026"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "2020\t20\t22\n2021\t20\t23\n2022\t21\t23\n2023\t21\t23\n"
            "2024\t20\t22\n2025\t20\t23\n2026\t20\t23\n");
  EXPECT_EQ(RunCommand(mirtcal::RunEquinoxCommand, {"9999", "9999"}).code, 0);
}

// Each day has a cell of six columns with its number right-aligned in the fourth and fifth. A
// holiday's star stands in the second, and today's brackets take the third and the sixth. Plain
// Sundays get no star, and the holidays are named below the weeks.
TEST(MirtcalCommands, MonthViewMarksHolidaysTodayAndRokuyou) {
  Result r = RunCommand(mirtcal::RunMonthCommand,
                 {"1997", "5", "--today", "1997-05-07", "--holiday-file", kHolidayFile});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "           1997年(平成9年) 5月\n"
            "   日    月    火    水    木    金    土\n"
            "                            1     2  *  3\n"
            "                          先負  仏滅  大安\n"
            "    4  *  5     6   [ 7]    8     9    10\n"
            "  赤口  先勝  友引  仏滅  大安  赤口  先勝\n"
            "   11    12    13    14    15    16    17\n"
            "  友引  先負  仏滅  大安  赤口  先勝  友引\n"
            "   18    19    20    21    22    23    24\n"
            "  先負  仏滅  大安  赤口  先勝  友引  先負\n"
            "   25    26    27    28    29    30    31\n"
            "  仏滅  大安  赤口  先勝  友引  先負  仏滅\n"
            "\n"
            " 3 憲法記念日\n"
            " 5 こどもの日\n");

  r = RunCommand(mirtcal::RunMonthCommand, {"1997", "6", "--monday", "--today", "1997-05-07",
                                     "--holiday-file", kHolidayFile});
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "   月    火    水    木    金    土    日");
  // Sunday is the seventh cell when weeks start on Monday: six cells of six columns, then four
  // spaces before a single digit.
  EXPECT_EQ(lines[2], std::string(40, ' ') + "1");  // 1 June 1997, a Sunday
  EXPECT_EQ(r.out.find('['), std::string::npos);  // today is not in June
}

TEST(MirtcalCommands, MonthViewShowsTheTermsUnderTheRokuyouOnRequest) {
  Result r = RunCommand(mirtcal::RunMonthCommand, {"2024", "2", "--terms", "--today", "2024-02-10",
                                                   "--holiday-file", kHolidayFile});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  // Index 11 is read below, so twelve lines are needed.
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[4], "    4     5     6     7     8     9   [10]");
  // The run of six breaks at a new lunar month: the 9th is 12/30, 42 % 6 = 0, 大安, and the 10th is
  // 1/1, 2 % 6 = 2, 先勝, so 赤口 is skipped.
  EXPECT_EQ(lines[5], "  赤口  先勝  友引  先負  仏滅  大安  先勝");
  EXPECT_EQ(lines[6], "  立春");  // 2024-02-04
  EXPECT_EQ(lines[7], " * 11  * 12    13    14    15    16    17");
  // Index 9 follows the week at 7 directly after its rokuyou line: a week without a term gets no
  // third line, not an empty one.
  EXPECT_EQ(lines[9], "   18    19    20    21    22  * 23    24");
  EXPECT_EQ(lines[11], "        雨水");  // 2024-02-19
  // Without the option the weeks keep two lines.
  r = RunCommand(mirtcal::RunMonthCommand, {"2024", "2", "--today", "2024-02-10",
                                            "--holiday-file", kHolidayFile});
  EXPECT_EQ(r.out.find("立春"), std::string::npos);
}

TEST(MirtcalCommands, MonthViewOfTheFirstMonthStartsOnThe15th) {
  Result r = RunCommand(mirtcal::RunMonthCommand, {"1582", "10", "--today", "1997-05-07"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 3u);
  // 15 October 1582 was a Friday, the sixth cell: five cells of six columns, then three spaces
  // before a two-digit day.
  EXPECT_EQ(lines[2], std::string(33, ' ') + "15    16");
  EXPECT_EQ(r.out.find(" 14"), std::string::npos);
}

}  // namespace
