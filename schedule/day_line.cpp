// Reading the number and the year of birth of a day line.
#include "schedule/day_line.h"

#include <climits>

namespace mirt {
namespace {

// The decimal digits from `from` up to the first non-digit, saturating at INT_MAX.
int ReadDigits(std::string_view text, std::size_t from) {
  int value = 0;
  for (std::size_t i = from; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
  }
  return value;
}

}  // namespace

DayLine ReadDayLine(std::string_view line) {
  DayLine result;
  if (line.empty() || line[0] != ':') return result;
  result.isDayLine = true;
  result.number = ReadDigits(line, 1);
  if (line.size() > 3 && line[3] == ' ') result.birthYear = ReadDigits(line, 4);
  return result;
}

}  // namespace mirt
