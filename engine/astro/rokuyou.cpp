// The engine's lunisolar exports: which years have rokuyou, the rokuyou label of a day
// and its lunar date.
#include "engine/astro/lunar_calendar.h"
#include "engine/base/civil.h"
#include "engine/mirtcore.h"
#include "engine/texts/sjis_words.h"

using namespace mirt;

namespace {

bool HasLunarDate(int year, int month, int day) {
  return HasLunarDates(year) && IsExistingDate(year, month, day);
}

}  // namespace

extern "C" {

int HasRokuyou(int year) { return HasLunarDates(year) ? 1 : 0; }

const char* GetRokuyouName(int year, int month, int day) {
  if (!HasLunarDate(year, month, day)) return "";
  const LunarDate lunar = LunarDateOfDay(DaysFromCivil(year, month, day));
  return words::kRokuyou[(lunar.month + lunar.day) % 6].label;
}

int GetLunarDate(int year, int month, int day, int* leapOut, int* monthOut, int* dayOut) {
  if (!HasLunarDate(year, month, day)) return 0;
  const LunarDate lunar = LunarDateOfDay(DaysFromCivil(year, month, day));
  if (leapOut != nullptr) *leapOut = lunar.leap ? 1 : 0;
  if (monthOut != nullptr) *monthOut = lunar.month;
  if (dayOut != nullptr) *dayOut = lunar.day;
  return 1;
}

}  // extern "C"
