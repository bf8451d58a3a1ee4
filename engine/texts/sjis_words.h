// The Shift-JIS words the date texts are made of, with their English counterparts. Bytes
// are escaped so that the sources stay plain; each line names the text in a comment.
#ifndef MIRT_ENGINE_TEXTS_SJIS_WORDS_H
#define MIRT_ENGINE_TEXTS_SJIS_WORDS_H

namespace mirt::words {

inline constexpr char kYear[] = "\x94\x4E";       // 年
inline constexpr char kMonth[] = "\x8C\x8E";      // 月
inline constexpr char kDay[] = "\x93\xFA";        // 日
inline constexpr char kFirst[] = "\x8C\xB3";      // 元 (year 1 of an era)
inline constexpr char kLunar[] = "\x8B\x8C";      // 旧 (lunisolar date)
inline constexpr char kLeap[] = "\x89\x5B";       // 閏 (leap month)
inline constexpr char kYoubi[] = "\x97\x6A";      // 曜
inline constexpr char kYoubiDay[] = "\x97\x6A\x93\xFA";  // 曜日

// Era index 0..5.
inline constexpr const char* kEraNames[] = {
    "\x90\xBC\x97\xEF",  // 西暦
    "\x96\xBE\x8E\xA1",  // 明治
    "\x91\xE5\x90\xB3",  // 大正
    "\x8F\xBA\x98\x61",  // 昭和
    "\x95\xBD\x90\xAC",  // 平成
    "\x97\xDF\x98\x61",  // 令和
};
inline constexpr const char* kEraNamesEnglish[] = {"A.D.",   "Meiji",  "Taisho",
                                                   "Showa",  "Heisei", "Reiwa"};
inline constexpr char kEraInitials[] = {0, 'M', 'T', 'S', 'H', 'R'};  // none for index 0

// Weekday 0 = Sunday.
inline constexpr const char* kWeekdays[] = {
    "\x93\xFA",  // 日
    "\x8C\x8E",  // 月
    "\x89\xCE",  // 火
    "\x90\x85",  // 水
    "\x96\xD8",  // 木
    "\x8B\xE0",  // 金
    "\x93\x79",  // 土
};
inline constexpr const char* kWeekdaysEnglish[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// Traditional month names, January first.
inline constexpr const char* kTraditionalMonths[] = {
    "\x96\x72\x8C\x8E",          // 睦月
    "\x94\x40\x8C\x8E",          // 如月
    "\x96\xED\x90\xB6",          // 弥生
    "\x89\x4B\x8C\x8E",          // 卯月
    "\x8E\x48\x8C\x8E",          // 皐月
    "\x90\x85\x96\xB3\x8C\x8E",  // 水無月
    "\x95\xB6\x8C\x8E",          // 文月
    "\x97\x74\x8C\x8E",          // 葉月
    "\x92\xB7\x8C\x8E",          // 長月
    "\x90\x5F\x96\xB3\x8C\x8E",  // 神無月
    "\x91\x9A\x8C\x8E",          // 霜月
    "\x8E\x74\x91\x96",          // 師走
};
inline constexpr const char* kMonthsEnglish[] = {"January", "February", "March",     "April",
                                                 "May",     "June",     "July",      "August",
                                                 "September", "October", "November", "December"};

// Rokuyou labels as the engine gives them, with the romanised names used in English texts.
struct RokuyouWord {
  const char* label;
  const char* english;
};
inline constexpr RokuyouWord kRokuyou[] = {
    {"\x90\xE6\x8F\x9F", "Sensho"},      // 先勝
    {"\x97\x46\x88\xF8", "Tomobiki"},    // 友引
    {"\x90\xE6\x95\x89", "Senbu"},       // 先負
    {"\x95\xA7\x96\xC5", "Butsumetsu"},  // 仏滅
    {"\x91\xE5\x88\xC0", "Taian"},       // 大安
    {"\x90\xD4\x8C\xFB", "Shakko"},      // 赤口
};

// Labels of the editor window titles, by schedule kind 1..6, and of the birthday editor.
inline constexpr const char* kScheduleKinds[] = {
    "\x97\x5C\x92\xE8",                          // 予定
    "\x96\x88\x94\x4E\x82\xCC\x97\x5C\x92\xE8",  // 毎年の予定
    "\x96\x88\x8C\x8E\x82\xCC\x97\x5C\x92\xE8",  // 毎月の予定
    "\x96\x88\x8F\x54\x82\xCC\x97\x5C\x92\xE8",  // 毎週の予定
    // 毎月の予定(土日祝日は後にｼﾌﾄ)
    "\x96\x88\x8C\x8E\x82\xCC\x97\x5C\x92\xE8\x28\x93\x79\x93\xFA\x8F\x6A\x93\xFA\x82\xCD"
    "\x8C\xE3\x82\xC9\xBC\xCC\xC4\x29",
    // 毎月の予定(土日祝日は前にｼﾌﾄ)
    "\x96\x88\x8C\x8E\x82\xCC\x97\x5C\x92\xE8\x28\x93\x79\x93\xFA\x8F\x6A\x93\xFA\x82\xCD"
    "\x91\x4F\x82\xC9\xBC\xCC\xC4\x29",
};
inline constexpr const char* kScheduleKindsEnglish[] = {
    "Schedule",
    "Yearly schedule",
    "Monthly schedule",
    "Weekly schedule",
    "Monthly schedule (moved later off days off)",
    "Monthly schedule (moved earlier off days off)",
};
inline constexpr char kBirthdays[] = "\x92\x61\x90\xB6\x93\xFA";  // 誕生日
inline constexpr char kBirthdaysEnglish[] = "Birthdays";

}  // namespace mirt::words

#endif
