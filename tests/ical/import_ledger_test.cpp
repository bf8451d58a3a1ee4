// The import's ledger: its lines written and read back, and lines it cannot read left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ical/import_ledger.h"

namespace mirt::ical {
namespace {

TEST(ImportLedger, LinesRoundTripAndBrokenOnesAreLeftOut) {
  // Covers an empty second field, the marker day of a repeating entry, a negative day number and
  // text with bytes beyond ASCII.
  const std::vector<LedgerLine> lines = {
      {"a@x", "", "sch20261.cal", 5, 20458, "10:00 \x89\xEF\x8B\x63"},
      {"b@x", "20260107T100000Z", "schedulw.cal", 3, kRepeatingDay, "gym"},
      {"old@x", "", "sch15831.cal", 1, -141048, "before 1970"},
  };
  const std::string bytes = WriteLedger(lines);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "a@x\t\tsch20261.cal\t5\t20458\t10:00 \x89\xEF\x8B\x63");
  EXPECT_EQ(ReadLedger(bytes), lines);
  // The last line is the one to survive: "-" reads as the repeating day, the missing line end does
  // no harm, and the text, being the last field, may hold a tab.
  const std::string broken =
      "short\tline\r\n"
      "\t\tsch20261.cal\t5\t1\tno uid\r\n"
      "c@x\t\t\t5\t1\tno file\r\n"
      "c@x\t\tf.cal\t32\t1\tday 32\r\n"
      "c@x\t\tf.cal\tx\t1\tnot a number\r\n"
      "c@x\t\tf.cal\t5\tsoon\tnot a day\r\n"
      "c@x\t\tf.cal\t5\t-\tkept\tand a tab";
  const std::vector<LedgerLine> read = ReadLedger(broken);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].text, "kept\tand a tab");
  EXPECT_EQ(read[0].day, kRepeatingDay);
  // A tab in a uid would shift the fields after it, and a line with an empty uid is left out on
  // reading.
  EXPECT_FALSE(FitsLedger("a\tb"));
  EXPECT_FALSE(FitsLedger(""));
  EXPECT_TRUE(FitsLedger("x@y"));
}

}  // namespace
}  // namespace mirt::ical
