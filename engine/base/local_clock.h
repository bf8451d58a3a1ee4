// Today's date and the time of day by the local clock.
#ifndef MIRT_ENGINE_BASE_LOCAL_CLOCK_H
#define MIRT_ENGINE_BASE_LOCAL_CLOCK_H

namespace mirt {

struct LocalDate {
  int year, month, day, weekday;  // weekday 0 = Sunday
};

struct LocalTime {
  LocalDate date;
  int hour, minute, second;
};

LocalDate LocalDateNow();
LocalTime LocalTimeNow();

// Whether the test clock (MIRT_TEST_CLOCK_FILE) is set for this process.
bool TestClockSet();

}  // namespace mirt

#endif
