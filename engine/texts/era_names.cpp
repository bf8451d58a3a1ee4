// Names of the calendars the jump dialog offers: the Western calendar and the five eras.
#include "engine/mirtcore.h"
#include "engine/texts/date_text.h"
#include "engine/texts/sjis_words.h"

extern "C" const char* GetEraName(int era, int localeFlag) {
  if (era < ERA_WESTERN || era >= ERA_COUNT) return "";
  return mirt::texts::IsEnglish(localeFlag) ? mirt::words::kEraNamesEnglish[era]
                                            : mirt::words::kEraNames[era];
}
