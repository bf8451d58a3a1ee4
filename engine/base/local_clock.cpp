// Today's date by the local clock.
#include "engine/base/local_clock.h"

#include <ctime>

namespace mirt {

LocalDate LocalDateNow() {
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
