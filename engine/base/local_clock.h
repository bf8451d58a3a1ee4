// Today's date by the local clock.
#ifndef MIRT_ENGINE_BASE_LOCAL_CLOCK_H
#define MIRT_ENGINE_BASE_LOCAL_CLOCK_H

namespace mirt {

struct LocalDate {
  int year, month, day, weekday;  // weekday 0 = Sunday
};

LocalDate LocalDateNow();

}  // namespace mirt

#endif
