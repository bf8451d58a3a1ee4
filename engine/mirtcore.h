/* MIRTCORE: the calendar engine shared by the calendar, the list window and the sibling
   programs. Plain C names (no decoration) so that any program can link to them or look
   them up. Dates are proleptic Gregorian; the calendar's range is 1582-10-15..9999-12-31.
   Text is Shift-JIS (code page 932); every text operation takes its buffer size and cuts at
   a character boundary, always NUL-terminating when the size is at least 1. */
#ifndef MIRTCORE_H
#define MIRTCORE_H

#include <stdint.h>

#if defined(_WIN32) && defined(MIRTCORE_BUILDING_DLL)
#define MIRTCORE_API __declspec(dllexport)
#elif defined(_WIN32) && !defined(MIRTCORE_STATIC)
#define MIRTCORE_API __declspec(dllimport)
#else
#define MIRTCORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* day, month 1..12, year, weekday 0 = Sunday, days from today, one word never read */
typedef struct DateRecord {
  int32_t day;
  int32_t month;
  int32_t year;
  int32_t weekday;
  int32_t daysFromToday;
  int32_t spare;
} DateRecord;

enum { ERA_WESTERN = 0, ERA_MEIJI, ERA_TAISHO, ERA_SHOWA, ERA_HEISEI, ERA_REIWA, ERA_COUNT };

/* CheckDate codes */
enum {
  DATE_VALID = 0,
  DATE_AFTER_RANGE = 1,      /* after 9999-12-31 */
  DATE_BAD_MONTH = 2,
  DATE_BAD_DAY = 3,
  DATE_YEAR_BEFORE = 4,      /* year before 1582 */
  DATE_MONTH_BEFORE = 5,     /* 1582, month before October */
  DATE_DAY_BEFORE = 6        /* October 1582, day before the 15th */
};

/* Schedule kinds: the schedule editor's command line and title, and the file stems */
enum {
  SCHEDULE_ONE_OFF = 1,         /* one day of one year */
  SCHEDULE_YEARLY = 2,          /* the same day every year */
  SCHEDULE_MONTHLY = 3,         /* the same day every month */
  SCHEDULE_WEEKLY = 4,          /* the same weekday every week */
  SCHEDULE_MONTHLY_LATER = 5,   /* monthly, off non-working days to the next working day */
  SCHEDULE_MONTHLY_EARLIER = 6  /* monthly, off non-working days to the previous one */
};

/* Window indices of the engine's window geometry */
enum {
  WINDOW_CALENDAR = 0,
  WINDOW_SCHEDULE_EDITOR = 1,
  WINDOW_BIRTHDAY_EDITOR = 2,
  WINDOW_LIST = 3
};

/* ---- Selected date (one per process) ---------------------------------------------- */
MIRTCORE_API void GetSelectedDate(DateRecord* out);
MIRTCORE_API int GetSelectedDay(void);
MIRTCORE_API int GetSelectedMonth(void);
MIRTCORE_API int GetSelectedYear(void);
MIRTCORE_API int GetSelectedWeekday(void);
/* year within the era of the selected date; *eraOut receives the era index (may be null) */
MIRTCORE_API int GetSelectedEraYear(int* eraOut);
/* Takes day, month and year of the record (weekday and word 4 are recomputed; word 4 also
   tells the engine which day is today). Returns 1, or 0 and changes nothing for a date
   that does not exist or lies outside the range. */
MIRTCORE_API int SetSelectedDate(const DateRecord* date);
/* daySection: the 48-byte day section; its today record (day, month, year at words 0..2)
   becomes the selected date and the engine's today. Returns 1, or 0 if refused. */
MIRTCORE_API int SelectStoredToday(const void* daySection);
/* Selects day `day` of the selected month; returns the previously selected day, or 0 when
   the month has no such day (nothing changes then). */
MIRTCORE_API int SelectDayInMonth(int day);
/* Selects weekday w (0 = Sunday) in the selected date's week, the week starting on Sunday
   (mondayFirst 0) or Monday. With allowOtherMonth 0 a day outside the selected month is
   refused. Returns the previous weekday, or -1 when refused. */
MIRTCORE_API int SelectWeekdayOfWeek(int weekday, int mondayFirst, int allowOtherMonth);
MIRTCORE_API int IsSelectedDay(int day);
MIRTCORE_API int IsSelectedWeekday(int weekday);
/* nonzero when day, month and year equal the selected date */
MIRTCORE_API int MatchesSelectedDate(const DateRecord* date);

/* ---- Steps: moves return the new day of month (day and week moves) or 1 (month and year
   moves), and 0 when the move would leave the range; leavesMonth is the answer of the
   matching check and only saves work. Month and year moves keep the day, or take the last
   day of the target month when it is shorter. ------------------------------------------ */
MIRTCORE_API int CheckPrevDayLeavesMonth(void);
MIRTCORE_API int CheckNextDayLeavesMonth(void);
MIRTCORE_API int CheckPrevWeekLeavesMonth(void);
MIRTCORE_API int CheckNextWeekLeavesMonth(void);
MIRTCORE_API int MovePrevDay(int leavesMonth);
MIRTCORE_API int MoveNextDay(int leavesMonth);
MIRTCORE_API int MovePrevWeek(int leavesMonth);
MIRTCORE_API int MoveNextWeek(int leavesMonth);
MIRTCORE_API int MovePrevMonth(void);
MIRTCORE_API int MoveNextMonth(void);
MIRTCORE_API int MovePrevYear(void);
MIRTCORE_API int MoveNextYear(void);

/* ---- Selected month --------------------------------------------------------------- */
MIRTCORE_API int GetDaysInSelectedMonth(void);
MIRTCORE_API int GetFirstWeekday(void);   /* weekday of day 1 of the selected month */
MIRTCORE_API int GetLastWeekday(void);    /* weekday of its last day */
/* The record receives the selected date moved one month back (day cut to that month's
   length), with weekday and days from today; returns that month's number of days. */
MIRTCORE_API int GetPrevMonthDate(DateRecord* out);
MIRTCORE_API int GetNextMonthDate(DateRecord* out);

/* ---- Arithmetic (proleptic Gregorian, valid far beyond the range) ------------------- */
MIRTCORE_API int WeekdayOf(int year, int month, int day);
/* a minus b in days, from their day, month and year */
MIRTCORE_API int DaysBetween(const DateRecord* a, const DateRecord* b);
/* Moves the date in place by offset days; returns 1 (0 for a null pointer). The result may
   lie outside the range, so that CheckDate can tell which end it passed. */
MIRTCORE_API int AddDaysToDate(int offset, int* year, int* month, int* day);
MIRTCORE_API int GetDaysInMonth(int month, int year);  /* 0 for a month outside 1..12 */
/* the day before, with weekday and word 4 moved along */
MIRTCORE_API void StepToPreviousDay(DateRecord* date);
MIRTCORE_API void StepToNextMonth(int* year, int* month);
MIRTCORE_API void StepToPreviousMonth(int* year, int* month);
MIRTCORE_API int CheckDate(int year, int month, int day);

/* ---- Eras ------------------------------------------------------------------------- */
/* Shift-JIS name of era index 0..5 ("西暦", "明治", ...; Western names when localeFlag is
   1); "" for any other index. */
MIRTCORE_API const char* GetEraName(int era, int localeFlag);
/* largest year number of an era (9999 for index 0), 0 for an unknown index */
MIRTCORE_API int GetEraLastYear(int era);
/* era code of a Holiday.Dat letter: M T S H R (either case) give 1..5; anything else 0,
   the Western calendar */
MIRTCORE_API int GetEraFromLetter(int letter);
/* Gregorian year of year `yearInEra` of an era; era 0 and unknown eras return it as is */
MIRTCORE_API int ConvertEraYear(int yearInEra, int era);
/* era year of a date; *eraOut receives the era index (0 before 1868-10-23) */
MIRTCORE_API int GetEraYearOf(int year, int month, int day, int* eraOut);

/* ---- Holidays, rokuyou ------------------------------------------------------------ */
MIRTCORE_API int GetVernalEquinoxDay(int year);    /* day of March, JST */
MIRTCORE_API int GetAutumnalEquinoxDay(int year);  /* day of September, JST */
MIRTCORE_API int IsSubstituteHolidayInForce(int year, int month);
MIRTCORE_API int HasRokuyou(int year);
/* Shift-JIS rokuyou label (4 bytes) of a date, "" where HasRokuyou is false */
MIRTCORE_API const char* GetRokuyouName(int year, int month, int day);
/* Lunisolar (kyureki) date: returns 1 and fills the outputs, or 0 where HasRokuyou is
   false for the year. */
MIRTCORE_API int GetLunarDate(int year, int month, int day, int* leapOut, int* monthOut,
                              int* dayOut);

/* ---- Koyomi: the day's 二十四節気, 雑節, moon and 干支 -------------------------------- */
/* A day's facts. The astronomical ones (term, 雑節, phase, age) are given for 1873..2100,
   the years with rokuyou, and are empty (-1, or 0 for zassetsu) on other days; 干支 for
   every day of the calendar's range. */
typedef struct DayKoyomi {
  int32_t solarTerm;     /* 0..23, the term of longitude 15 * solarTerm (0 春分, 21 立春) */
  int32_t zassetsu;      /* KOYOMI_* bits of the day's 雑節 */
  int32_t moonPhase;     /* on the day it falls: 0 新月, 1 上弦, 2 満月, 3 下弦 */
  int32_t moonAgeTenths; /* days since the last new moon at noon JST, in tenths */
  int32_t sexagenary;    /* 0 甲子 .. 59 癸亥 */
} DayKoyomi;

/* 雑節 bits, in the order their names are joined */
enum {
  KOYOMI_SETSUBUN = 1 << 0,     /* 節分: the day before 立春 */
  KOYOMI_HIGAN_IRI = 1 << 1,    /* 彼岸入り: three days before an equinox day */
  KOYOMI_SHANICHI = 1 << 2,     /* 社日: the 戊 day nearest an equinox day */
  KOYOMI_HIGAN_AKE = 1 << 3,    /* 彼岸明け: three days after an equinox day */
  KOYOMI_HACHIJUHACHIYA = 1 << 4, /* 八十八夜: the 88th day from 立春 */
  KOYOMI_NYUBAI = 1 << 5,       /* 入梅: 80 degrees */
  KOYOMI_HANGESHO = 1 << 6,     /* 半夏生: 100 degrees */
  KOYOMI_DOYO_IRI = 1 << 7,     /* 土用入り: 27, 117, 207, 297 degrees */
  KOYOMI_DOYO_USHI = 1 << 8,    /* 土用の丑の日: a 丑 day of a 土用 */
  KOYOMI_NIHYAKUTOKA = 1 << 9,  /* 二百十日: the 210th day from 立春 */
  KOYOMI_NIHYAKUHATSUKA = 1 << 10, /* 二百二十日: the 220th day from 立春 */
  KOYOMI_ZASSETSU_COUNT = 11
};

/* Fills *out with the facts of a day. Returns 1 for a day of the calendar's range, 0 (and
   every fact empty) for another date. */
MIRTCORE_API int GetDayKoyomi(int year, int month, int day, DayKoyomi* out);
/* The facts of every day of a month into out[0..days-1]; returns the number of days
   written (0 for a month outside the range or a capacity below the month's days). */
MIRTCORE_API int GetMonthKoyomi(int year, int month, DayKoyomi* out, int capacity);
/* Shift-JIS names; "" for a value outside the table */
MIRTCORE_API const char* GetSolarTermName(int solarTerm);
MIRTCORE_API const char* GetMoonPhaseName(int moonPhase);
MIRTCORE_API const char* GetSexagenaryName(int sexagenary);
/* The names of the 雑節 bits joined by "・", cut to the buffer; returns the length. */
MIRTCORE_API int FormatZassetsu(int zassetsu, char* out, int size);

/* ---- Texts: formats is a row-major int32[5][7] group of the date-format section, columns
   date, year1, year2, mon, day, week, cal. Each returns the length written. ----------- */
MIRTCORE_API int FormatDate(const DateRecord* date, char* out, int size, int localeFlag,
                            const int32_t* formats, int row);
MIRTCORE_API int BuildMonthCaption(const DateRecord* date, char* out, int size, int localeFlag,
                                   int year1, int year2, int mon, int dateCode);
MIRTCORE_API int BuildWeekdayName(int weekday, char* out, int size, int localeFlag,
                                  int weekCode);
/* year text of date->year (a year of birth), as the year1 code writes years */
MIRTCORE_API int FormatBirthYear(const DateRecord* date, char* out, int size, int localeFlag,
                                 int year1Code);
MIRTCORE_API int BuildScheduleEditorTitle(const DateRecord* date, char* out, int size,
                                          int kind, int localeFlag,
                                          const int32_t* listFormats);
MIRTCORE_API int BuildBirthdayEditorTitle(const DateRecord* date, char* out, int size,
                                          int localeFlag, const int32_t* listFormats);
/* dir + "\" + stem ending with "." for the schedule kinds SCHEDULE_ONE_OFF (year, month),
   SCHEDULE_YEARLY (month), SCHEDULE_MONTHLY .. SCHEDULE_MONTHLY_EARLIER; the
   caller appends "cal". Returns the length, or 0 (and "") for an unknown kind or a name
   that does not fit. */
MIRTCORE_API int BuildScheduleFileStem(char* out, int size, const char* dir, int kind,
                                       int year, int month);

/* ---- Window geometry (index WINDOW_CALENDAR .. WINDOW_LIST) ------------------------ */
MIRTCORE_API void LoadWindowGeometry(int index, const char* iniPath, int sizable);
MIRTCORE_API void InitWindowGeometry(int index);
MIRTCORE_API int GetWindowLeft(int index);
MIRTCORE_API int GetWindowTop(int index);
MIRTCORE_API int GetWindowWidth(int index);
MIRTCORE_API int GetWindowHeight(int index);
MIRTCORE_API void SetWindowWidth(int index, int width);
MIRTCORE_API void SetWindowHeight(int index, int height);
MIRTCORE_API int SaveWindowPosition(int left, int top, const char* iniPath);
MIRTCORE_API int SaveWindowSize(int width, int height, const char* iniPath);

/* ---- Editor ----------------------------------------------------------------------- */
/* Starts the editor program with the file; both paths are quoted on the command line.
   Returns 1 when the program was started. */
MIRTCORE_API int OpenFileInEditor(const char* editorProgram, const char* fileName);

#ifdef __cplusplus
}
#endif
#endif
