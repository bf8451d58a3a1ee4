// The mirtcal program itself: its dispatcher's exit codes and that it writes what the
// commands write.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int code;
  std::string out;
};

Outcome RunProgram(const std::string& arguments) {
  std::string command = std::string("'") + MIRTCAL_EXE + "' " + arguments + " 2>/dev/null";
  Outcome o{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return o;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) o.out.append(buffer, n);
  int status = pclose(pipe);
  o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

TEST(MirtcalProgram, DispatchesAndRefuses) {
  EXPECT_EQ(RunProgram("").code, 2);
  EXPECT_EQ(RunProgram("calendar").code, 2);
  EXPECT_EQ(RunProgram("days 1997-05-01").code, 2);
  Outcome help = RunProgram("help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("mirtcal equinox"), std::string::npos);
  Outcome equinox = RunProgram("equinox 2024 2024");
  EXPECT_EQ(equinox.code, 0);
  EXPECT_EQ(equinox.out, "2024\t20\t22\n");
}

// Without --holiday-file the program takes the Holiday.Dat beside it.
TEST(MirtcalProgram, FindsItsHolidayTable) {
  Outcome days = RunProgram("days 1997-05-03 1997-05-03");
  EXPECT_EQ(days.code, 0);
  EXPECT_EQ(days.out, "1997-05-03\t6\t1\t憲法記念日\t大安\t0\t3\t27\t\t\t\t25.7\t乙巳\n");
}

}  // namespace
