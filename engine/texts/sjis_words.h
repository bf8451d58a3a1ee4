// The Japanese words the date texts are made of, with their English counterparts; the
// compiler turns each into the Shift-JIS bytes of files and sections (sjis_literal.h).
#ifndef MIRT_ENGINE_TEXTS_SJIS_WORDS_H
#define MIRT_ENGINE_TEXTS_SJIS_WORDS_H

#include "engine/base/sjis_literal.h"

namespace mirt::words {

inline constexpr const char* kYear = kSjis<u8"年">;
inline constexpr const char* kMonth = kSjis<u8"月">;
inline constexpr const char* kDay = kSjis<u8"日">;
inline constexpr const char* kFirst = kSjis<u8"元">;  // year 1 of an era
inline constexpr const char* kLunar = kSjis<u8"旧">;  // lunisolar date
inline constexpr const char* kLeap = kSjis<u8"閏">;   // leap month
inline constexpr const char* kYoubi = kSjis<u8"曜">;
inline constexpr const char* kYoubiDay = kSjis<u8"曜日">;

// Era index 0..5.
inline constexpr const char* kEraNames[] = {
    kSjis<u8"西暦">, kSjis<u8"明治">, kSjis<u8"大正">,
    kSjis<u8"昭和">, kSjis<u8"平成">, kSjis<u8"令和">,
};
inline constexpr const char* kEraNamesEnglish[] = {"A.D.",   "Meiji",  "Taisho",
                                                   "Showa",  "Heisei", "Reiwa"};
inline constexpr char kEraInitials[] = {0, 'M', 'T', 'S', 'H', 'R'};  // none for index 0

// Weekday 0 = Sunday.
inline constexpr const char* kWeekdays[] = {
    kSjis<u8"日">, kSjis<u8"月">, kSjis<u8"火">, kSjis<u8"水">,
    kSjis<u8"木">, kSjis<u8"金">, kSjis<u8"土">,
};
inline constexpr const char* kWeekdaysEnglish[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// Traditional month names, January first.
inline constexpr const char* kTraditionalMonths[] = {
    kSjis<u8"睦月">, kSjis<u8"如月">,   kSjis<u8"弥生">, kSjis<u8"卯月">,
    kSjis<u8"皐月">, kSjis<u8"水無月">, kSjis<u8"文月">, kSjis<u8"葉月">,
    kSjis<u8"長月">, kSjis<u8"神無月">, kSjis<u8"霜月">, kSjis<u8"師走">,
};
inline constexpr const char* kMonthsEnglish[] = {"January", "February", "March",     "April",
                                                 "May",     "June",     "July",      "August",
                                                 "September", "October", "November", "December"};

// The rokuyou labels the engine gives a day, with the romanised names of English texts, by
// (lunar month + lunar day) mod 6.
struct RokuyouWord {
  const char* label;
  const char* english;
};
inline constexpr RokuyouWord kRokuyou[] = {
    {kSjis<u8"大安">, "Taian"},    {kSjis<u8"赤口">, "Shakko"}, {kSjis<u8"先勝">, "Sensho"},
    {kSjis<u8"友引">, "Tomobiki"}, {kSjis<u8"先負">, "Senbu"},  {kSjis<u8"仏滅">, "Butsumetsu"},
};

// Labels of the editor window titles, by schedule kind 1..6, and of the birthday editor.
inline constexpr const char* kScheduleKinds[] = {
    kSjis<u8"予定">,
    kSjis<u8"毎年の予定">,
    kSjis<u8"毎月の予定">,
    kSjis<u8"毎週の予定">,
    kSjis<u8"毎月の予定(土日祝日は後にｼﾌﾄ)">,
    kSjis<u8"毎月の予定(土日祝日は前にｼﾌﾄ)">,
};
inline constexpr const char* kScheduleKindsEnglish[] = {
    "Schedule",
    "Yearly schedule",
    "Monthly schedule",
    "Weekly schedule",
    "Monthly schedule (moved later off days off)",
    "Monthly schedule (moved earlier off days off)",
};
inline constexpr const char* kBirthdays = kSjis<u8"誕生日">;
inline constexpr char kBirthdaysEnglish[] = "Birthdays";

}  // namespace mirt::words

#endif
