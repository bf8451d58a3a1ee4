// The print choices kept in the settings file and the pages they print.
#include "view/print_choices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/view/ini_fixture.h"

namespace mirt {
namespace {

class PrintChoicesTest : public IniFixture {
 protected:
  // Binary mode keeps the \r\n pairs as they are on disk; in text mode Windows would turn them
  // into \n and the comparison with the written lines would fail.
  std::string Read() {
    std::ifstream in(ini_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(PrintChoicesTest, DefaultsWithoutAFileAndWhatIsWrittenReadsBack) {
  EXPECT_EQ(ReadPrintChoices(FileProfileStore(), ini_.c_str()), PrintChoices{});
  PrintChoices c;
  c.range = PrintRange::Months;
  c.months = 7;
  c.rokuyou = false;
  c.lunar = true;
  c.birthdays = false;
  c.color = false;
  // The file starts with a section that holds no print choice, so the write has to add its own
  // values without disturbing what is there.
  Write("[style]\r\nrok=1\r\n");
  ASSERT_TRUE(WritePrintChoices(FileProfileStore(), ini_.c_str(), c));
  EXPECT_EQ(ReadPrintChoices(FileProfileStore(), ini_.c_str()), c);
  // Searching backwards from position 0 can match only at the very start, so the result is 0
  // exactly when the file still begins with these lines.
  EXPECT_EQ(Read().rfind("[style]\r\nrok=1\r\n", 0), 0u) << "the file's own lines stay";
}

TEST_F(PrintChoicesTest, ValuesOutOfRangeTakeTheNearestOrTheDefault) {
  struct Case {
    const char* text;
    PrintRange range;
    int months;
  } cases[] = {
      {"range=2\r\nmonths=0\r\n", PrintRange::Year, 1},
      {"range=9\r\nmonths=99\r\n", PrintRange::Month, 12},
      {"range=-1\r\nmonths=-5\r\n", PrintRange::Month, 1},
      {"range=1\r\nmonths=x\r\n", PrintRange::Months, 1},
  };
  // An unknown range falls back to Month, while the month count is clamped to 1 to 12: 99 reads as
  // 12 and -5 as 1.
  for (const Case& c : cases) {
    Write(std::string("[print]\r\n") + c.text);
    const PrintChoices read = ReadPrintChoices(FileProfileStore(), ini_.c_str());
    EXPECT_EQ(read.range, c.range) << c.text;
    EXPECT_EQ(read.months, c.months) << c.text;
  }
}

TEST(PrintPages, CountAndMonthOfEachPage) {
  PrintChoices months;
  months.range = PrintRange::Months;
  months.months = 3;
  PrintChoices year;
  year.range = PrintRange::Year;
  struct Case {
    const PrintChoices* choices;
    int page, year, month;
  } cases[] = {
      {&months, 0, 2026, 11},
      {&months, 1, 2026, 12},
      {&months, 2, 2027, 1},
      {&year, 0, 2026, 1},
  };
  EXPECT_EQ(PrintPageCount(PrintChoices{}), 1);
  EXPECT_EQ(PrintPageCount(months), 3);
  EXPECT_EQ(PrintPageCount(year), 1);
  for (const Case& c : cases) {
    int y = 0, m = 0;
    // Pages count from 0 and step on from the given month, so page 2 from November 2026 is January
    // 2027; the year page starts at January whichever month is given.
    PrintPageMonth(*c.choices, 2026, 11, c.page, &y, &m);
    EXPECT_EQ(y, c.year) << c.page;
    EXPECT_EQ(m, c.month) << c.page;
  }
}

}  // namespace
}  // namespace mirt
