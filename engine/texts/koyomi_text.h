// The koyomi's facts of a day as the date texts write them after a date: the 暦注 (term,
// 雑節, phase) and the 干支, in Japanese (Shift-JIS) or English (romanized).
#ifndef MIRT_ENGINE_TEXTS_KOYOMI_TEXT_H
#define MIRT_ENGINE_TEXTS_KOYOMI_TEXT_H

#include <string>

#include "engine/mirtcore.h"

namespace mirt::texts {

// The day's term, 雑節 and phase, "・" between them (", " in English); "" for none.
std::string KoyomiText(const DayKoyomi& facts, bool english);

// 干支 0..59: "甲子", English "kinoe-ne"; "" outside.
std::string SexagenaryText(int sexagenary, bool english);

}  // namespace mirt::texts

#endif
