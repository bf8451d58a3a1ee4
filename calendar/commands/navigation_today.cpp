// The Today step with its question "日付が変更されました.反映しますか?".
#include "calendar/commands/navigation_today.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "calendar/commands/date_refresh.h"
#include "commands/date_steps.h"
#include "engine/base/local_clock.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"

namespace mirt {

namespace {

bool AskTakeNewToday(HWND window) {
  char text[80];
  char caption[80];
  LoadSjisString(IDS_TODAY_QUESTION, text, sizeof text);
  LoadSjisString(IDS_TODAY_CAPTION, caption, sizeof caption);
  return TellUser(window, BoxKind::Question, WideFromSjis(text),
                  BoxOptions::Caption(WideFromSjis(caption))) == IDYES;
}

}  // namespace

void SelectTodayAsking(HWND window, int oldWeekday) {
  // The date watch ticks on inside the question's modal loop; its Today steps wait for
  // the answer instead of stacking further questions.
  static bool asking = false;
  if (asking) return;
  DaySection& day = *Globals().views.day;
  const LocalDate now = LocalDateNow();
  if (!IsTodayCurrent(day, now)) {
    asking = true;
    const bool take = AskTakeNewToday(window);
    asking = false;
    if (take) SetTodayFromClock(day, now);
  }
  SelectStoredToday(&day);
  RefreshWholeMonth(window, GetSelectedWeekday(), oldWeekday);
}

}  // namespace mirt
