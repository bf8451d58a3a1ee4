// mirtcal's English words for the import's reasons, and the name it gives a refused event.
#ifndef MIRTCAL_REASON_WORDS_H
#define MIRTCAL_REASON_WORDS_H

#include <string>

#include "ical/import_run.h"
#include "ical/reason.h"

namespace mirtcal {

// The reason in English, UTF-8 ("" for no reason).
std::string ReasonInEnglish(const mirt::ical::Reason& reason);

// The event's UID (or "(no UID, line N)") with its title and date: `uid ("title",
// 2026-01-30)`; "(the file)" for the file's own lines.
std::string EventName(const mirt::ical::RefusedEvent& event);

}  // namespace mirtcal

#endif
