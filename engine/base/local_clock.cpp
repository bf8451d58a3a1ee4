// Today's date by the local clock.
#include "engine/base/local_clock.h"

#include "engine/base/civil.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace mirt {

namespace {

// Test-only clock: MIRT_TEST_CLOCK_FILE names a file holding "YYYY-MM-DD". It is read at
// every call, so a test can move the date of a running process. Off unless set.
bool TestClockDate(LocalDate& out) {
  const char* file = std::getenv("MIRT_TEST_CLOCK_FILE");
  if (file == nullptr || *file == '\0') return false;
  std::FILE* f = std::fopen(file, "r");
  if (f == nullptr) return false;
  int y = 0, m = 0, d = 0;
  const bool read = std::fscanf(f, "%d-%d-%d", &y, &m, &d) == 3;
  std::fclose(f);
  if (!read || !IsExistingDate(y, m, d)) return false;
  out = {y, m, d, WeekdayFromDays(DaysFromCivil(y, m, d))};
  return true;
}

}  // namespace

LocalDate LocalDateNow() {
  LocalDate test;
  if (TestClockDate(test)) return test;
  std::time_t now = std::time(nullptr);
  std::tm t{};
#ifdef _WIN32
  localtime_s(&t, &now);
#else
  localtime_r(&now, &t);
#endif
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_wday};
}

}  // namespace mirt
