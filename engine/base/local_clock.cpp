// Today's date by the local clock.
#include "engine/base/local_clock.h"

#include "engine/base/civil.h"
#include "engine/base/file_read.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace mirt {

namespace {

// One decimal number as scanf's %d takes it: blanks, a sign, at least one digit. Moves p
// past it; false when there is no digit. Large values are held at a bound.
bool TakeNumber(const char*& p, const char* end, int& value) {
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p == end || *p < '0' || *p > '9') return false;
  long long v = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) v = v < 100000000 ? v * 10 + (*p - '0') : v;
  value = static_cast<int>(negative ? -v : v);
  return true;
}

// Test-only clock: MIRT_TEST_CLOCK_FILE names a file holding "YYYY-MM-DD", or
// "YYYY-MM-DD HH:MM:SS" (seconds optional); a date alone is its midnight. It is read at
// every call, so a test can move the clock of a running process. Off unless set.
const char* TestClockFile() {
  const char* file = std::getenv("MIRT_TEST_CLOCK_FILE");
  return file == nullptr || *file == '\0' ? nullptr : file;
}

bool TestClockTime(LocalTime& out) {
  const char* file = TestClockFile();
  if (file == nullptr) return false;
  std::string text;
  if (!ReadWholeFile(file, text)) return false;
  const char* p = text.data();
  const char* end = p + text.size();
  int y = 0, m = 0, d = 0;
  const bool read = TakeNumber(p, end, y) && p < end && *p++ == '-' && TakeNumber(p, end, m) &&
                    p < end && *p++ == '-' && TakeNumber(p, end, d);
  if (!read || !IsExistingDate(y, m, d)) return false;
  int hour = 0, minute = 0, second = 0;
  const char* at = p;
  if (TakeNumber(at, end, hour) && at < end && *at++ == ':' && TakeNumber(at, end, minute)) {
    const char* s = at;
    if (!(s < end && *s++ == ':' && TakeNumber(s, end, second))) second = 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
      hour = minute = second = 0;
  } else {
    hour = minute = 0;
  }
  out = {{y, m, d, WeekdayFromDays(DaysFromCivil(y, m, d))}, hour, minute, second};
  return true;
}

}  // namespace

bool TestClockSet() { return TestClockFile() != nullptr; }

LocalTime LocalTimeNow() {
  LocalTime test;
  if (TestClockTime(test)) return test;
  std::time_t now = std::time(nullptr);
  std::tm t{};
#ifdef _WIN32
  localtime_s(&t, &now);
#else
  localtime_r(&now, &t);
#endif
  return {{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_wday}, t.tm_hour, t.tm_min, t.tm_sec};
}

LocalDate LocalDateNow() { return LocalTimeNow().date; }

}  // namespace mirt
