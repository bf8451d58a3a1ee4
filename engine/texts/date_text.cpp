// Composes date texts part by part: years (Western or era, with 元年), month, day,
// weekday and the extras (rokuyou, lunisolar date, 暦注, 干支), arranged in Japanese or
// English order.
#include "engine/texts/date_text.h"

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "engine/date_serial.h"
#include "engine/texts/koyomi_text.h"
#include "engine/texts/sjis_words.h"

namespace mirt::texts {

namespace {

std::string Number(long long n) { return std::to_string(n); }

// Pads 0 to 9 only: 4 gives "04", 12 stays "12". A negative number is left as it is, so no zero
// lands before its minus sign.
std::string TwoDigits(int n) {
  std::string s = Number(n);
  return n >= 0 && n < 10 ? "0" + s : s;
}

// True for the forms that write the era first. WesternWithEra is not among them: its era only
// follows in brackets, which YearText adds.
bool IsEraForm(YearForm form) {
  return form == YearForm::EraWithWestern || form == YearForm::EraInitial ||
         form == YearForm::Era;
}

// A year in both calendars at once, so that YearText can write one and put the other in brackets
// without a second lookup.
struct YearOfDate {
  int western;
  int era;  // 0 before the first era: the Western year stands for it
  // Counts from 1 within the era; equals the Western year when era is 0.
  int eraYear;
};

// Needs the full date, not just the year, because an era can begin in mid-year: 1989 is both 昭和64
// and 平成元.
YearOfDate YearOf(int year, int month, int day) {
  int era = ERA_WESTERN;
  int eraYear = GetEraYearOf(year, month, day, &era);
  // An index outside the known eras falls back to the Western year, so y.era can index the era
  // tables in sjis_words.h.
  if (era <= ERA_WESTERN || era >= ERA_COUNT) return {year, ERA_WESTERN, year};
  return {year, era, eraYear};
}

// "平成9年", "平成元年" / "Heisei 9"; unit off leaves out 年.
std::string EraYearText(const YearOfDate& y, bool english, bool unit) {
  // English has no word for a first year and no unit, so year 1 reads "Heisei 1" and the unit flag
  // has no effect here.
  if (english) return std::string(words::kEraNamesEnglish[y.era]) + " " + Number(y.eraYear);
  std::string s = words::kEraNames[y.era];
  s += y.eraYear == 1 ? std::string(words::kFirst) : Number(y.eraYear);
  if (unit) s += words::kYear;
  return s;
}

// "H9年" / "H9"
std::string EraInitialText(const YearOfDate& y, bool english, bool unit) {
  // The initial at index 0 is a NUL character, which would end up inside the text; callers
  // therefore rule out ERA_WESTERN first.
  std::string s(1, words::kEraInitials[y.era]);
  s += Number(y.eraYear);
  if (unit && !english) s += words::kYear;
  return s;
}

std::string WesternYearText(const YearOfDate& y, bool english, bool unit) {
  std::string s = Number(y.western);
  if (unit && !english) s += words::kYear;
  return s;
}

// The first year of a text, in the calendar the form names (Western before the eras).
std::string FirstYearText(const YearOfDate& y, YearForm form, bool english, bool unit) {
  if (!IsEraForm(form) || y.era == ERA_WESTERN) return WesternYearText(y, english, unit);
  if (form == YearForm::EraInitial) return EraInitialText(y, english, unit);
  return EraYearText(y, english, unit);
}

// The year with the other calendar's year after it in brackets, when the form asks.
std::string YearText(const YearOfDate& y, YearForm form, AddedYearForm added, bool english) {
  std::string s = FirstYearText(y, form, english, true);
  // Before the first era both calendars would show the same year, so the bracketed part is dropped
  // for either form.
  bool withEra = form == YearForm::WesternWithEra && y.era != ERA_WESTERN;
  bool withWestern = form == YearForm::EraWithWestern && y.era != ERA_WESTERN;
  if (!withEra && !withWestern) return s;
  std::string other;
  if (withEra)
    other = added == AddedYearForm::Short ? EraInitialText(y, english, false)
                                           : EraYearText(y, english, true);
  else
    other = WesternYearText(y, english, added == AddedYearForm::Full);
  // For 1997 in Japanese, WesternWithEra gives "1997年(平成9年)", or "1997年(H9)" when short;
  // EraWithWestern gives "平成9年(1997年)", or "平成9年(1997)" when short. English puts a space before
  // the bracket: "1997 (Heisei 9)".
  return s + (english ? " (" : "(") + other + ")";
}

// The year of a numeric date: digits, with the era's name or initial for era forms.
std::string NumericYearText(const YearOfDate& y, YearForm form, bool english) {
  if (!IsEraForm(form) || y.era == ERA_WESTERN) return Number(y.western);
  // English numeric dates take the initial for each era form, since "Heisei 9" would put a space
  // inside "04/05/H9". In Japanese the first year stays a digit here, "平成1", not 元.
  if (form == YearForm::EraInitial || english) return EraInitialText(y, english, false);
  return std::string(words::kEraNames[y.era]) + Number(y.eraYear);
}

// The month must be 1 to 12, as it indexes the name tables without a check; NormalisedDate
// delivers it so. English has no numeric form here: Number and TwoDigits both give three letters,
// "Apr".
std::string MonthText(int month, MonthForm form, bool english) {
  if (english) {
    std::string name = words::kMonthsEnglish[month - 1];
    bool full = form == MonthForm::Traditional || form == MonthForm::Name;
    return full ? name : name.substr(0, 3);
  }
  switch (form) {
    case MonthForm::TwoDigits: return TwoDigits(month) + words::kMonth;
    case MonthForm::Traditional: return words::kTraditionalMonths[month - 1];
    default: return Number(month) + words::kMonth;
  }
}

std::string OrdinalSuffix(int day) {
  // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22 and 23 go on to the switch.
  if (day % 100 >= 11 && day % 100 <= 13) return "th";
  switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

std::string DayText(int day, DayForm form, bool english) {
  std::string s = form == DayForm::TwoDigits ? TwoDigits(day) : Number(day);
  if (english) return form == DayForm::Ordinal ? s + OrdinalSuffix(day) : s;
  return s + words::kDay;
}

// The weekday as it stands after a Japanese date: "(土)", " 土曜日" or nothing.
std::string JapaneseWeekdayPart(int weekday, WeekForm form) {
  // WeekdayName still returns a short name for None, so without this return a "(土)" would appear.
  if (form == WeekForm::None) return "";
  std::string name = WeekdayName(weekday, form, false);
  return form == WeekForm::LongSpaced ? " " + name : "(" + name + ")";
}

// Matches the label by its bytes, not its address. An unknown label gives an empty view, which
// ExtrasText then leaves out.
std::string_view EnglishRokuyou(const char* label) {
  for (const auto& w : words::kRokuyou)
    if (std::strcmp(label, w.label) == 0) return w.english;
  return {};
}

// Rokuyou and lunisolar date, the 暦注 and the 干支 after the date, as the code asks; each
// only where the day has it (rokuyou and lunar dates in the years with them).
std::string ExtrasText(const TextDate& d, CalendarExtras extra, bool english) {
  std::string rokuyou, lunar;
  // Gates the rokuyou and the lunar date together; the 暦注 and 干支 below do not depend on it.
  const bool lunarYear = HasRokuyou(d.year) != 0;
  if (extra.rokuyou && lunarYear) {
    const char* label = GetRokuyouName(d.year, d.month, d.day);
    if (label != nullptr) rokuyou = english ? std::string(EnglishRokuyou(label)) : label;
  }
  int leap = 0, lunarMonth = 0, lunarDay = 0;
  if (extra.lunar && lunarYear && GetLunarDate(d.year, d.month, d.day, &leap, &lunarMonth, &lunarDay)) {
    if (english)
      lunar = std::string(leap ? "lunar leap " : "lunar ") + Number(lunarMonth) + "/" +
              Number(lunarDay);
    else
      lunar = std::string(words::kLunar) + (leap ? words::kLeap : "") + Number(lunarMonth) +
              words::kMonth + Number(lunarDay) + words::kDay;
  }
  std::string koyomi, sexagenary;
  if (extra.koyomi || extra.sexagenary) {
    // Left unset until GetDayKoyomi reports success, so it is read only inside the branch below.
    // One lookup serves both extras.
    DayKoyomi facts;
    if (GetDayKoyomi(d.year, d.month, d.day, &facts) != 0) {
      if (extra.koyomi) koyomi = KoyomiText(facts, english);
      if (extra.sexagenary) sexagenary = SexagenaryText(facts.sexagenary, english);
    }
  }
  std::string s;
  // The order of this list is the order in the text. In English the first part present opens the
  // bracket and later ones follow a comma, as in " (Taian, lunar 3/5)"; in Japanese each part
  // follows a space.
  for (const std::string* part : {&rokuyou, &lunar, &koyomi, &sexagenary}) {
    if (part->empty()) continue;
    if (english) {
      s += s.empty() ? " (" : ", ";
    } else {
      s += ' ';
    }
    s += *part;
  }
  // Closes the bracket only if some part opened it.
  if (english && !s.empty()) s += ')';
  return s;
}

// The era comes from d.day even when monthOnly is set, so the caption of a month in which an era
// changes depends on the day passed in. Numeric ignores the month, day and added-year codes:
// "1997/04/05(土)", where Written gives "1997年4月5日(土)".
std::string JapaneseText(const TextDate& d, const DateCodes& c, bool monthOnly) {
  YearOfDate y = YearOf(d.year, d.month, d.day);
  std::string month = MonthText(d.month, c.mon, false);
  std::string tail;
  if (!monthOnly)
    tail = JapaneseWeekdayPart(d.weekday, c.week) + ExtrasText(d, c.cal, false);
  switch (c.date) {
    case Arrangement::YearMonth:
      return YearText(y, c.year1, c.year2, false) + " " + month;
    case Arrangement::Numeric: {
      std::string s = NumericYearText(y, c.year1, false) + "/" + TwoDigits(d.month);
      return monthOnly ? s : s + "/" + TwoDigits(d.day) + tail;
    }
    case Arrangement::MonthDay:
      return monthOnly ? month : month + DayText(d.day, c.day, false) + tail;
    case Arrangement::Written:
    default: {
      std::string s = YearText(y, c.year1, c.year2, false) + month;
      return monthOnly ? s : s + DayText(d.day, c.day, false) + tail;
    }
  }
}

// The weekday leads in the written arrangements, "Sat, Apr 5, 1997", but follows in brackets in
// the numeric one, "04/05/1997 (Sat)".
std::string EnglishText(const TextDate& d, const DateCodes& c, bool monthOnly) {
  YearOfDate y = YearOf(d.year, d.month, d.day);
  std::string month = MonthText(d.month, c.mon, true);
  std::string weekday = WeekdayName(d.weekday, c.week, true);
  bool showWeekday = !monthOnly && c.week != WeekForm::None;
  std::string lead = showWeekday ? weekday + ", " : "";
  std::string extras = monthOnly ? "" : ExtrasText(d, c.cal, true);
  switch (c.date) {
    // Holds no day, weekday or extras, so DateText and MonthCaptionText give the same text for
    // this arrangement.
    case Arrangement::YearMonth:
      return month + " " + YearText(y, c.year1, c.year2, true);
    case Arrangement::Numeric: {
      std::string year = NumericYearText(y, c.year1, true);
      if (monthOnly) return TwoDigits(d.month) + "/" + year;
      return TwoDigits(d.month) + "/" + TwoDigits(d.day) + "/" + year +
             (showWeekday ? " (" + weekday + ")" : "") + extras;
    }
    case Arrangement::MonthDay:
      return monthOnly ? month : lead + month + " " + DayText(d.day, c.day, true) + extras;
    case Arrangement::Written:
    default:
      if (monthOnly) return month + " " + YearText(y, c.year1, c.year2, true);
      return lead + month + " " + DayText(d.day, c.day, true) + ", " +
             YearText(y, c.year1, c.year2, true) + extras;
  }
}

}  // namespace

// Goes through the day count and back, which carries out-of-range parts; the weekday comes from
// the same count and so fits the carried date, not the record's raw fields.
TextDate NormalisedDate(const DateRecord& record) {
  std::int64_t serial = SerialOf(record);
  CivilDate c = CivilFromDays(serial);
  return {c.year, c.month, c.day, WeekdayFromDays(serial)};
}

std::string DateText(const TextDate& date, const DateCodes& codes, bool english) {
  return english ? EnglishText(date, codes, false) : JapaneseText(date, codes, false);
}

std::string MonthCaptionText(const TextDate& date, const DateCodes& codes, bool english) {
  return english ? EnglishText(date, codes, true) : JapaneseText(date, codes, true);
}

std::string WeekdayName(int weekday, WeekForm form, bool english) {
  if (weekday < 0 || weekday > 6) return "";
  const bool longForm = form == WeekForm::Long || form == WeekForm::LongSpaced;
  const std::string english3 = std::string(words::kWeekdaysEnglish[weekday]).substr(0, 3);
  // English knows two lengths only: Long and LongSpaced give "Saturday", the other forms "Sat".
  if (english) return longForm ? words::kWeekdaysEnglish[weekday] : english3;
  switch (form) {
    case WeekForm::Youbi: return std::string(words::kWeekdays[weekday]) + words::kYoubi;
    case WeekForm::Long:
    case WeekForm::LongSpaced: return std::string(words::kWeekdays[weekday]) + words::kYoubiDay;
    // Puts the English abbreviation into a Japanese text, which JapaneseWeekdayPart then brackets
    // as "(Sat)".
    case WeekForm::English: return english3;
    default: return words::kWeekdays[weekday];
  }
}

// Taking December 31 settles a year shared by two eras on the later one: 1989 gives "平成元" in an
// era form and "1989" in a Western one.
std::string BirthYearText(int year, YearForm form, bool english) {
  return FirstYearText(YearOf(year, 12, 31), form, english, false);
}

}  // namespace mirt::texts
