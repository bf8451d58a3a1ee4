// The term, 雑節 and moon phase events of a day, from the engine's facts of the day.
#include "ical/export/koyomi_events.h"

#include <string>

#include "engine/mirtcore.h"
#include "engine/base/utf8_text.h"

namespace mirt::ical {

namespace {

// Zero padding keeps the date part at eight digits for a four-digit year: "moon-" with 2024, 3 and
// 5 gives "moon-20240305", then kUidDomain.
std::string DayUid(const char* kind, int year, int month, int day) {
  std::string uid = kind;
  AppendDigits(uid, year, 4);
  AppendDigits(uid, month, 2);
  AppendDigits(uid, day, 2);
  return uid + kUidDomain;
}

}  // namespace

void WriteKoyomiEvents(IcsWriter& writer, std::int64_t dayCount, int year, int month, int day) {
  DayKoyomi k;
  // `k` is not set before this call, so nothing may read it until the result is known to be
  // non-zero.
  if (GetDayKoyomi(year, month, day, &k) == 0) return;
  // 0 is a real index here and a negative value means no term; `zassetsu` below differs in that 0
  // means none.
  if (k.solarTerm >= 0) {
    writer.DayEvent(DayUid("term-", year, month, day), dayCount,
                    Utf8FromSjis(GetSolarTermName(k.solarTerm)), "");
  }
  if (k.zassetsu != 0) {
    char names[96];
    FormatZassetsu(k.zassetsu, names, sizeof names);
    writer.DayEvent(DayUid("zassetsu-", year, month, day), dayCount, Utf8FromSjis(names), "");
  }
  if (k.moonPhase >= 0) {
    writer.DayEvent(DayUid("moon-", year, month, day), dayCount,
                    Utf8FromSjis(GetMoonPhaseName(k.moonPhase)), "");
  }
}

}  // namespace mirt::ical
