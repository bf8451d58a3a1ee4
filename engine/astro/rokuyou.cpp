// The engine's lunisolar exports: which years have rokuyou, the rokuyou label of a day
// and its lunar date.
#include "engine/astro/lunar_calendar.h"
#include "engine/base/civil.h"
#include "engine/mirtcore.h"

using namespace mirt;

namespace {

// (lunar month + lunar day) mod 6, in Shift-JIS.
constexpr const char* kRokuyouNames[6] = {
    "\x91\xE5\x88\xC0",  // 大安
    "\x90\xD4\x8C\xFB",  // 赤口
    "\x90\xE6\x8F\x9F",  // 先勝
    "\x97\x46\x88\xF8",  // 友引
    "\x90\xE6\x95\x89",  // 先負
    "\x95\xA7\x96\xC5",  // 仏滅
};

bool HasLunarDate(int year, int month, int day) {
  return HasLunarDates(year) && IsExistingDate(year, month, day);
}

}  // namespace

extern "C" {

int HasRokuyou(int year) { return HasLunarDates(year) ? 1 : 0; }

const char* GetRokuyouName(int year, int month, int day) {
  if (!HasLunarDate(year, month, day)) return "";
  const LunarDate lunar = LunarDateOfDay(DaysFromCivil(year, month, day));
  return kRokuyouNames[(lunar.month + lunar.day) % 6];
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
