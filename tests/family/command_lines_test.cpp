// The command lines given to the family: quoted program paths, the kind, page or date.
#include <gtest/gtest.h>

#include "family/command_lines.h"

namespace mirt {
namespace {

TEST(FamilyCommandLines, ProgramQuotedThenTheArgument) {
  EXPECT_EQ(ScheduleEditorCommandLine("C:\\Program Files\\Mirt\\Pelk.EXE", 3),
            "\"C:\\Program Files\\Mirt\\Pelk.EXE\" 3");
  EXPECT_EQ(QuotedPath("C:\\Mirt\\Dovn.EXE"), "\"C:\\Mirt\\Dovn.EXE\"");
  EXPECT_EQ(CustomiserCommandLine("C:\\Mirt\\MirtCust.EXE", 1), "\"C:\\Mirt\\MirtCust.EXE\" 1");
  EXPECT_EQ(CalendarCommandLine("C:\\My Mirt\\Mirt.exe", 2027, 2, 8),
            "\"C:\\My Mirt\\Mirt.exe\" 2027/02/08");
  EXPECT_EQ(CalendarCommandLine("M.exe", 987, 12, 31), "\"M.exe\" 0987/12/31");
}

TEST(FamilyCommandLines, UnquotablePathsStartNothing) {
  for (const char* bad : {"", "C:\\a\"b.exe", "C:\\a\nb.exe", "C:\\a\x7f.exe"}) {
    EXPECT_EQ(QuotedPath(bad), "") << bad;
    EXPECT_EQ(ScheduleEditorCommandLine(bad, 1), "") << bad;
    EXPECT_EQ(CalendarCommandLine(bad, 2026, 1, 1), "") << bad;
  }
  // Shift-JIS bytes (a trail byte of 0x5C among them) pass unchanged.
  EXPECT_EQ(QuotedPath("C:\\\x95\x5C\\P.EXE"), "\"C:\\\x95\x5C\\P.EXE\"");
}

}  // namespace
}  // namespace mirt
