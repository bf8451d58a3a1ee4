// The import's range: a year before today to two years after, today from the local clock
// (the test clock here), an end given standing instead of its default.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/civil.h"
#include "ical/import_run.h"

namespace mirt::ical {
namespace {

namespace fs = std::filesystem;

std::int64_t Day(int y, int m, int d) { return DaysFromCivil(y, m, d); }

class ImportRangeTest : public ::testing::Test {
 protected:
  ImportRangeTest() : clock_(fs::temp_directory_path() / "mirt_import_range_clock.txt") {}
  ~ImportRangeTest() override {
    SetClockVariable(nullptr);
    fs::remove(clock_);
  }

  void Today(const char* date) {
    std::FILE* f = std::fopen(clock_.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(date, f);
    std::fclose(f);
    SetClockVariable(clock_.string().c_str());
  }

 private:
  static void SetClockVariable(const char* value) {
#ifdef _WIN32
    _putenv_s("MIRT_TEST_CLOCK_FILE", value != nullptr ? value : "");
#else
    if (value != nullptr) setenv("MIRT_TEST_CLOCK_FILE", value, 1);
    else unsetenv("MIRT_TEST_CLOCK_FILE");
#endif
  }

  fs::path clock_;
};

TEST_F(ImportRangeTest, DefaultsFollowTheClockAndGivenEndsStand) {
  struct Case {
    const char* today;
    std::optional<std::int64_t> from, to;
    std::int64_t first, last;
  };
  const Case cases[] = {
      {"2026-08-10", {}, {}, Day(2025, 8, 10), Day(2028, 8, 10)},
      // 29 February a year back and two ahead: the 28th of the common years.
      {"2028-02-29", {}, {}, Day(2027, 2, 28), Day(2030, 2, 28)},
      {"2026-08-10", Day(2026, 1, 1), {}, Day(2026, 1, 1), Day(2028, 8, 10)},
      {"2026-08-10", {}, Day(2026, 1, 1), Day(2025, 8, 10), Day(2026, 1, 1)},
      {"2026-08-10", Day(2030, 1, 1), Day(2030, 2, 1), Day(2030, 1, 1), Day(2030, 2, 1)},
      // Near the calendar's ends the range stops at them.
      {"1583-03-01", {}, {}, kFirstDay, Day(1585, 3, 1)},
      {"9998-06-30", {}, {}, Day(9997, 6, 30), kLastDay},
  };
  for (const Case& c : cases) {
    Today(c.today);
    const ImportRange r = ImportRangeOf(c.from, c.to);
    EXPECT_EQ(r.first, c.first) << c.today;
    EXPECT_EQ(r.last, c.last) << c.today;
  }
}

}  // namespace
}  // namespace mirt::ical
