// mirtcal grid, list and reminder over the sample data directory: its settings (a
// relative birthday directory, the list range), its day-off file and the shipped holidays.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "mirtcal/commands.h"

namespace {

using mirtcal::CommandArgs;

std::vector<std::string> RunCommand(mirtcal::CommandFunction command, CommandArgs args) {
  const std::string dir = MIRT_DATA_DIR "/sample";
  args.push_back("--dir");
  args.push_back(dir);
  std::string outText, errText;
  mirtcal::TextSink out(outText), err(errText);
  mirtcal::CommandContext context{out, err, ""};
  EXPECT_EQ(command(args, context), mirtcal::kExitOk) << errText;
  std::vector<std::string> lines;
  std::istringstream in(outText);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A grid line without its rokuyou label.
std::string Cell(const std::string& line) { return line.substr(0, line.rfind('\t')); }

TEST(SampleData, GridMarksTheFamiliesOfAugust2026) {
  const auto lines = RunCommand(mirtcal::RunGridCommand, {"2026", "8"});
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_EQ(lines[0], "0\t0\t0\t126\t-1\t0\t赤口");  // Sunday 26 July
  EXPECT_EQ(Cell(lines[6]), "6\t1\t0\t127\t-1\t1");  // weekly Monday, July's cell too
  EXPECT_EQ(Cell(lines[36]), "36\t6\t0\t1\t2\t0");   // Saturday 1 August
  EXPECT_EQ(Cell(lines[19]), "19\t3\t1\t5\t0\t0");   // Wednesday 5
  EXPECT_EQ(Cell(lines[27]), "27\t4\t3\t20\t0\t1");  // moved earlier, a Thursday stays
  EXPECT_EQ(Cell(lines[11]), "11\t1\t5\t31\t0\t1");  // one-off and moved earlier
  EXPECT_EQ(Cell(lines[41]), "41\t6\t5\t105\t-1\t0");
}

TEST(SampleData, ListAndReminder) {
  const auto lines = RunCommand(mirtcal::RunListCommand, {"2026", "8", "14", "--today", "2026-08-03"});
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].substr(0, 3), ":1 ");  // Friday turned into a day off
  EXPECT_EQ(lines[1], "夏休み開始");
  EXPECT_EQ(lines[2].substr(0, 3), ":2 ");
  EXPECT_EQ(lines[3], "終戦記念日(毎年)");
  EXPECT_EQ(lines[4].substr(0, 3), ":0 ");
  EXPECT_EQ(lines[5], "会議    第2会議室");
  EXPECT_EQ(lines[7], "家賃振込(毎月15日)");
  EXPECT_EQ(lines[8], "ジム(毎週)");
  EXPECT_EQ(lines[9], "佐藤花子 の誕生日");
  EXPECT_EQ(lines[10].substr(0, 31), "鈴木一郎 71歳の誕生日(");
  EXPECT_EQ(lines[11], "# initialTopLine 0 selectedHeadingLine 0");

  EXPECT_EQ(RunCommand(mirtcal::RunReminderCommand, {"2026", "8", "14"}), std::vector<std::string>{"open"});
  EXPECT_EQ(RunCommand(mirtcal::RunReminderCommand, {"2027", "2", "4"}), std::vector<std::string>{"none"});
}

}  // namespace

namespace {

TEST(SampleData, MonthViewMarksTheDaysWithEntries) {
  const auto lines = RunCommand(mirtcal::RunMonthCommand, {"2026", "8", "--today", "2026-08-14"});
  ASSERT_GE(lines.size(), 8u);
  // Monday 3 (weekly), Monday 10 (weekly, monthly), holiday 11 without entries, Friday 14
  // (one-off) as today, Saturday 15 (yearly; moved later onto the 17th).
  EXPECT_EQ(lines[4], "    2 +   3     4     5     6     7     8");
  EXPECT_EQ(lines[6], "    9 +  10  * 11    12    13 + [14]+  15");
  EXPECT_EQ(lines.back(), "+ 予定・誕生日のある日");
}

}  // namespace
