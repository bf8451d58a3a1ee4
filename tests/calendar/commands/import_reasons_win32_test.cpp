// The import's names and notices in the calendar's two languages, from the string tables:
// an event by its title and date, the file's own lines, what was passed over and changed.
#include <gtest/gtest.h>

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/commands/import_reasons.h"
#include "family/sections_layout.h"

namespace mirt {
namespace {

using ical::Reason;
using ical::ReasonCode;
using ical::RefusedEvent;

RefusedEvent Named(const char* uid, const char* title, const char* date, Reason reason = {}) {
  RefusedEvent e;
  e.uid = uid;
  e.hasUid = uid[0] != '\0';
  e.line = e.hasUid ? 0 : 12;
  e.title = title;
  e.date = date;
  e.reason = std::move(reason);
  return e;
}

struct Case {
  int locale;
  RefusedEvent event;
  std::wstring name;
};

TEST(ImportReasons, NameEventsByTitleAndDateAndSayWhatWasChanged) {
  // Static, so the pointer stored in the globals never outlives the section; localeFlag 0 selects
  // Japanese and 1 English.
  static MirtSection section{};
  Globals().views.mirt = &section;
  const Case cases[] = {
      {0, Named("a@x", "会議", "2026-01-30"), L"「会議」(2026-01-30)"},
      {1, Named("a@x", "Meeting", "2026-01-30"), L"\"Meeting\" (2026-01-30)"},
      {0, Named("a@x", "会議", ""), L"「会議」"},
      {0, Named("a@x", "", "2026-01-30"), L"「(無題)」(2026-01-30)"},
      {1, Named("a@x", "", "2026-01-30"), L"\"(untitled)\" (2026-01-30)"},
      {0, Named("a@x", "", ""), L"a@x"},  // neither: its UID
      {1, Named("", "", ""), L"(no UID, line 12)"},
      {0, RefusedEvent{"", false, 0, {}, "", ""}, L"ファイル"},
      {1, RefusedEvent{"", false, 0, {}, "", ""}, L"the file"},
  };
  for (const Case& c : cases) {
    section.localeFlag = c.locale;
    EXPECT_EQ(RefusedEventName(c.event), c.name) << c.locale << " " << c.event.uid;
  }

  ical::ImportSummary s;
  s.outside = 1;
  s.skipped.push_back(Named("", "", "", {ReasonCode::EndUnmatched, 20, "", "VCALENDAR", "VCALENDARD"}));
  s.skipped.back().line = 0;
  s.skipped.push_back(Named("b@x", "会議", "2026-03-05", {ReasonCode::LineUnreadable, 17}));
  // The same event again with another reason: notices are not merged per event, and the count is
  // of entries, hence 3 skipped lines.
  s.skipped.push_back(
      Named("b@x", "会議", "2026-03-05", {ReasonCode::ValueUnreadable, 18, "", "DTEND", "2026"}));
  // A replacement drops no line, so it gets its own notice after the skipped ones and leaves their
  // count at 3.
  s.replaced.push_back(Named("c@x", "誕生会\xF0\x9F\x8E\x82", "2026-03-04",
                             {ReasonCode::CharacterReplaced, 0, "", "U+1F382", "\xF0\x9F\x8E\x82"}));
  section.localeFlag = 0;
  // Counts come first, then one notice per entry. Each line starts with its break, so the text can
  // follow other text directly.
  EXPECT_EQ(ImportNoticesText(s),
            L"\r\n読み飛ばした行 3行。\r\n範囲外の予定 1件。"
            L"\r\nファイル: 20 行目を読み飛ばしました。END:VCALENDARD は VCALENDAR を閉じていません。"
            L"\r\n「会議」(2026-03-05): 17 行目を読み飛ばしました。行が読めません。"
            L"\r\n「会議」(2026-03-05): 18 行目を読み飛ばしました。DTEND の「2026」が読めません。"
            L"\r\n「誕生会\U0001F382」(2026-03-04): 「\U0001F382」(U+1F382) は Shift-JIS にない文字なので、〓 にしました。");
  section.localeFlag = 1;
  // Only the wording follows the locale; titles stay as the file gave them.
  EXPECT_EQ(ImportNoticesText(s),
            L"\r\nSkipped lines 3.\r\nOutside the range 1."
            L"\r\nthe file: line 20 skipped: END:VCALENDARD does not close VCALENDAR"
            L"\r\n\"会議\" (2026-03-05): line 17 skipped: the line cannot be read"
            L"\r\n\"会議\" (2026-03-05): line 18 skipped: DTEND '2026' cannot be read"
            L"\r\n\"誕生会\U0001F382\" (2026-03-04): '\U0001F382' (U+1F382) is not in code page 932 and is written as 〓");
  // With no open block to name, the wording changes from "does not close VCALENDAR" to "closes
  // nothing".
  s.skipped.front().reason.property.clear();  // an END after the last calendar
  EXPECT_NE(ImportNoticesText(s).find(L"the file: line 20 skipped: END:VCALENDARD closes nothing"),
            std::wstring::npos);
  // Nothing to report gives no text at all, not counts of zero.
  EXPECT_EQ(ImportNoticesText(ical::ImportSummary{}), L"");
  Globals().views.mirt = nullptr;
}

}  // namespace
}  // namespace mirt
