// The test clock: a date, or a date and a time of day, read from its file at every call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/local_clock.h"

namespace {

struct Case {
  const char* text;
  mirt::LocalTime want;
};

TEST(TestClock, DateAndTimeOfDay) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "mirt-clock-test.txt";
#ifdef _WIN32
  _putenv_s("MIRT_TEST_CLOCK_FILE", file.string().c_str());
#else
  setenv("MIRT_TEST_CLOCK_FILE", file.string().c_str(), 1);
#endif
  EXPECT_TRUE(mirt::TestClockSet());
  const Case cases[] = {
      {"2026-03-04", {{2026, 3, 4, 3}, 0, 0, 0}},              // a date alone: its midnight
      {"2026-03-04 09:50:00", {{2026, 3, 4, 3}, 9, 50, 0}},
      {"2026-12-31 23:59:59\r\n", {{2026, 12, 31, 4}, 23, 59, 59}},
      {"2026-03-04 9:05", {{2026, 3, 4, 3}, 9, 5, 0}},        // seconds may be left out
      {"2026-03-04 24:00:00", {{2026, 3, 4, 3}, 0, 0, 0}},    // no such time: the midnight
      {"2026-03-04 10:61", {{2026, 3, 4, 3}, 0, 0, 0}},
      {"2024-02-29 12:00:30", {{2024, 2, 29, 4}, 12, 0, 30}},
  };
  for (const Case& c : cases) {
    std::ofstream(file, std::ios::binary) << c.text;
    const mirt::LocalTime t = mirt::LocalTimeNow();
    EXPECT_EQ(t.date.year, c.want.date.year) << c.text;
    EXPECT_EQ(t.date.month, c.want.date.month) << c.text;
    EXPECT_EQ(t.date.day, c.want.date.day) << c.text;
    EXPECT_EQ(t.date.weekday, c.want.date.weekday) << c.text;
    EXPECT_EQ(t.hour, c.want.hour) << c.text;
    EXPECT_EQ(t.minute, c.want.minute) << c.text;
    EXPECT_EQ(t.second, c.want.second) << c.text;
    EXPECT_EQ(mirt::LocalDateNow().day, c.want.date.day) << c.text;
  }
  std::filesystem::remove(file);
#ifdef _WIN32
  _putenv_s("MIRT_TEST_CLOCK_FILE", "");
#else
  unsetenv("MIRT_TEST_CLOCK_FILE");
#endif
}

}  // namespace
