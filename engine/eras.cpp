// Japanese eras: their first days, letters and year conversions. The era names
// themselves belong to the date texts.
#include "engine/date_serial.h"
#include "engine/mirtcore.h"

using namespace mirt;

namespace {

struct Era {
  int year, month, day;  // first day
  int lastYear;          // largest year number
  char letter;
};

// Index 0 is the Western calendar.
constexpr Era kEras[ERA_COUNT] = {
    {0, 0, 0, 9999, 0},       {1868, 10, 23, 45, 'M'}, {1912, 7, 30, 15, 'T'},
    {1926, 12, 25, 64, 'S'}, {1989, 1, 8, 31, 'H'},    {2019, 5, 1, 9999 - 2018, 'R'}};

}  // namespace

extern "C" {

int GetEraLastYear(int era) { return era >= 0 && era < ERA_COUNT ? kEras[era].lastYear : 0; }

int GetEraFromLetter(int letter) {
  if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  for (int i = 1; i < ERA_COUNT; ++i)
    if (kEras[i].letter == letter) return i;
  return ERA_WESTERN;
}

int ConvertEraYear(int yearInEra, int era) {
  if (era <= 0 || era >= ERA_COUNT) return yearInEra;
  return kEras[era].year + yearInEra - 1;
}

int GetEraYearOf(int year, int month, int day, int* eraOut) {
  const std::int64_t serial = SerialOf(year, month, day);
  int era = ERA_WESTERN;
  for (int i = ERA_COUNT - 1; i >= 1; --i) {
    if (serial >= DaysFromCivil(kEras[i].year, kEras[i].month, kEras[i].day)) {
      era = i;
      break;
    }
  }
  if (eraOut) *eraOut = era;
  return era == ERA_WESTERN ? year : year - kEras[era].year + 1;
}

}  // extern "C"
