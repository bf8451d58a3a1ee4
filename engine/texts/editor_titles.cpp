// Window titles of the schedule and birthday editors: the kind's label, " - " and the date
// as the list window's title writes it (list format row 1), so the calendar can find an
// editor that is already open for a date and kind.
#include <string>

#include "engine/mirtcore.h"
#include "engine/texts/date_text.h"
#include "engine/texts/sjis_words.h"
#include "engine/texts/text_out.h"

using namespace mirt;
using namespace mirt::texts;

namespace {

constexpr int kTitleFormatRow = 1;

int WriteTitle(const char* label, const DateRecord& date, char* out, int size, int localeFlag,
               const int32_t* listFormats) {
  std::string title = label;
  title += " - ";
  title += DateText(NormalisedDate(date), DecodeRow(listFormats, kTitleFormatRow),
                    IsEnglish(localeFlag));
  return WriteText(out, size, title);
}

}  // namespace

extern "C" {

int BuildScheduleEditorTitle(const DateRecord* date, char* out, int size, int kind,
                             int localeFlag, const int32_t* listFormats) {
  if (date == nullptr || listFormats == nullptr || kind < 1 || kind > 6)
    return WriteText(out, size, "");
  const char* label = IsEnglish(localeFlag) ? words::kScheduleKindsEnglish[kind - 1]
                                            : words::kScheduleKinds[kind - 1];
  return WriteTitle(label, *date, out, size, localeFlag, listFormats);
}

int BuildBirthdayEditorTitle(const DateRecord* date, char* out, int size, int localeFlag,
                             const int32_t* listFormats) {
  if (date == nullptr || listFormats == nullptr) return WriteText(out, size, "");
  const char* label = IsEnglish(localeFlag) ? words::kBirthdaysEnglish : words::kBirthdays;
  return WriteTitle(label, *date, out, size, localeFlag, listFormats);
}

}  // extern "C"
