// Each reason code with its text and the fields the text takes, in order: 'l' the line
// (always first), 'p' the property, 'v' the value, 'z' the zone.
#include "calendar/commands/import_reasons.h"

#include <string_view>

#include "calendar/base/app_globals.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "ical/import_plan.h"
#include "resources/text_ids.h"

namespace mirt {

namespace {

// Turns the import's reason codes and event records into sentences in the calendar's language. A
// table pairs a code with its string and the fields that string takes; ImportReasonText finds the
// row, has Filled put the fields in, and may set the result inside a sentence that names the zone.
// ImportNoticesText joins these sentences to the event names from RefusedEventName. Nothing is
// kept between calls: the language is read again for each text.
struct ReasonWords {
  ical::ReasonCode code;
  int id;
  // The letters stand in the order in which the string takes its values, because Filled passes
  // them by position. An 'l' counts only as the first letter, and at most two others are used.
  std::string_view fields;
};

// A code without a row gets an empty text, so a new code needs a row here as well as its string.
constexpr ReasonWords kReasonWords[] = {
    {ical::ReasonCode::FileUnreadable, IDS_REASON_FILE_UNREADABLE, ""},
    {ical::ReasonCode::NestedTooDeep, IDS_REASON_NESTED_TOO_DEEP, "l"},
    {ical::ReasonCode::OutsideCalendar, IDS_REASON_OUTSIDE_CALENDAR, "lp"},
    {ical::ReasonCode::EndClosesNothing, IDS_REASON_END_CLOSES_NOTHING, "lv"},
    {ical::ReasonCode::EndDoesNotClose, IDS_REASON_END_DOES_NOT_CLOSE, "lvp"},
    {ical::ReasonCode::NotClosed, IDS_REASON_NOT_CLOSED, "p"},
    {ical::ReasonCode::NoCalendar, IDS_REASON_NO_CALENDAR, ""},
    {ical::ReasonCode::Cancelled, IDS_REASON_CANCELLED, ""},
    {ical::ReasonCode::BrokenLine, IDS_REASON_BROKEN_LINE, "l"},
    {ical::ReasonCode::NoTime, IDS_REASON_NO_TIME, "p"},
    {ical::ReasonCode::ValueUnreadable, IDS_REASON_VALUE_UNREADABLE, "pv"},
    {ical::ReasonCode::TooManyOccurrences, IDS_REASON_TOO_MANY_OCCURRENCES, ""},
    {ical::ReasonCode::ZoneUnknown, IDS_REASON_ZONE_UNKNOWN, "z"},
    {ical::ReasonCode::NotWritten, IDS_REASON_NOT_WRITTEN, ""},
    {ical::ReasonCode::EditedLineKept, IDS_REASON_EDITED_LINE_KEPT, ""},
    {ical::ReasonCode::LineUnreadable, IDS_REASON_LINE_UNREADABLE, ""},
    {ical::ReasonCode::EndUnmatched, IDS_REASON_END_UNMATCHED, "vp"},
    {ical::ReasonCode::CharacterReplaced, IDS_REASON_CHARACTER_REPLACED, "vp"},
    {ical::ReasonCode::RulePartWithoutValue, IDS_REASON_RULE_PART_WITHOUT_VALUE, "v"},
    {ical::ReasonCode::RuleFrequencyUnsupported, IDS_REASON_RULE_FREQUENCY_UNSUPPORTED, "v"},
    {ical::ReasonCode::RulePartUnsupported, IDS_REASON_RULE_PART_UNSUPPORTED, "p"},
    {ical::ReasonCode::RulePartUnreadable, IDS_REASON_RULE_PART_UNREADABLE, "pv"},
    {ical::ReasonCode::RuleWithoutFrequency, IDS_REASON_RULE_WITHOUT_FREQUENCY, ""},
    {ical::ReasonCode::RuleCountAndUntil, IDS_REASON_RULE_COUNT_AND_UNTIL, ""},
    {ical::ReasonCode::ZoneBrokenLine, IDS_REASON_ZONE_BROKEN_LINE, "l"},
    {ical::ReasonCode::ZonePartUnreadable, IDS_REASON_ZONE_PART_UNREADABLE, "p"},
    {ical::ReasonCode::ZoneDateUnreadable, IDS_REASON_ZONE_DATE_UNREADABLE, ""},
    {ical::ReasonCode::ZoneTooManyChanges, IDS_REASON_ZONE_TOO_MANY_CHANGES, ""},
    {ical::ReasonCode::ZoneWithoutParts, IDS_REASON_ZONE_WITHOUT_PARTS, ""},
};

// The box names this many skipped lines, and this many replaced characters.
constexpr std::size_t kNoticesShown = 5;

// The calendar's language.
int Locale() {
  const MirtSection* mirt = Globals().views.mirt;
  return mirt != nullptr ? mirt->localeFlag : 0;
}

// Collects the text fields first, then picks the call whose arguments fit the string. For "lvp"
// that is the line number, the value and the property.
std::wstring Filled(const ReasonWords& words, const ical::Reason& r) {
  std::wstring texts[2];
  int count = 0;
  for (char field : words.fields) {
    // The line is a number and is passed on its own, so it takes no place here; the count check
    // keeps a third text from running past the array.
    if (field == 'l' || count == 2) continue;
    texts[count++] = WideFromUtf8(field == 'p' ? r.property : field == 'v' ? r.value : r.zone);
  }
  const bool line = !words.fields.empty() && words.fields[0] == 'l';
  // Taken only after the loop, since filling a string can move its buffer.
  const wchar_t* a = texts[0].c_str();
  const wchar_t* b = texts[1].c_str();
  if (line && count == 2) return FormatTextIn(Locale(), words.id, r.line, a, b);
  if (line && count == 1) return FormatTextIn(Locale(), words.id, r.line, a);
  if (line) return FormatTextIn(Locale(), words.id, r.line);
  if (count == 2) return FormatTextIn(Locale(), words.id, a, b);
  if (count == 1) return FormatTextIn(Locale(), words.id, a);
  // A string without fields is loaded as it stands and never goes through formatting.
  return LoadText(words.id, Locale());
}

}  // namespace

std::wstring ImportReasonText(const ical::Reason& reason) {
  // The table's text for this code takes a value and a property ("vp"). With no property its
  // second place would be blank, so another string that takes the value alone is used.
  if (reason.code == ical::ReasonCode::EndUnmatched && reason.property.empty())
    return FormatTextIn(Locale(), IDS_REASON_END_CLOSES_NONE, WideFromUtf8(reason.value).c_str());
  for (const ReasonWords& words : kReasonWords) {
    if (words.code != reason.code) continue;
    const std::wstring text = Filled(words, reason);
    // A zone the file defines but that cannot be read: its name, then what is wrong in it.
    if (reason.zone.empty() || reason.code == ical::ReasonCode::ZoneUnknown) return text;
    // ZoneUnknown does not come here because its own text already takes the zone ("z"); wrapping
    // it would name the zone twice.
    return FormatTextIn(Locale(), IDS_REASON_IN_ZONE, WideFromUtf8(reason.zone).c_str(), text.c_str());
  }
  return L"";
}

std::wstring RefusedEventName(const ical::RefusedEvent& event) {
  if (!event.hasUid && event.line == 0) return LoadText(IDS_REASON_THE_FILE, Locale());
  // By its title and date; by its UID only when it has neither.
  if (event.title.empty() && event.date.empty())
    return event.hasUid ? WideFromUtf8(event.uid) : FormatTextIn(Locale(), IDS_REASON_NO_UID, event.line);
  const std::wstring title = event.title.empty() ? WideFromSjis(ical::UntitledText(Locale()))
                                                 : WideFromUtf8(event.title);
  if (event.date.empty()) return FormatTextIn(Locale(), IDS_REASON_EVENT_TITLED, title.c_str());
  return FormatTextIn(Locale(), IDS_REASON_EVENT_NAMED, title.c_str(),
                      WideFromUtf8(event.date).c_str());
}

// Each piece begins with its line break, so callers can append the result to their text as it is,
// even when it is empty.
std::wstring ImportNoticesText(const ical::ImportSummary& s) {
  std::wstring text;
  // The count covers all skipped lines, though at most five are named below: with 8 skipped, the
  // text says 8 and names the first 5.
  if (!s.skipped.empty())
    text += L"\r\n" + FormatTextIn(Locale(), IDS_IMPORT_SKIPPED, static_cast<int>(s.skipped.size()));
  if (s.outside > 0) text += L"\r\n" + FormatTextIn(Locale(), IDS_IMPORT_OUTSIDE, s.outside);
  for (std::size_t i = 0; i < s.skipped.size() && i < kNoticesShown; ++i)
    text += L"\r\n" + RefusedEventName(s.skipped[i]) + L": " +
            FormatTextIn(Locale(), IDS_REASON_SKIPPED_LINE, s.skipped[i].reason.line,
                         ImportReasonText(s.skipped[i].reason).c_str());
  // Replaced characters get no total, so those after the fifth are not mentioned.
  for (std::size_t i = 0; i < s.replaced.size() && i < kNoticesShown; ++i)
    text += L"\r\n" + RefusedEventName(s.replaced[i]) + L": " + ImportReasonText(s.replaced[i].reason);
  return text;
}

}  // namespace mirt
