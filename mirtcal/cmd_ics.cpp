// mirtcal ics FROM TO [--dir DIR] [--rokuyou] [--lunar] [--days-off] [--schedules]
// [--birthdays] [-o FILE]: the calendar's days as an iCalendar file for other calendar
// programs. Every event is an all-day event; holidays always, the rest on request.
// Yearly, monthly and weekly schedules and birthdays recur by RRULE; a moved monthly
// entry is one event per month it falls in. UIDs come from what an entry is, never from
// the range, so a later export updates an earlier import.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/file_replace.h"
#include "engine/civil.h"
#include "engine/mirtcore.h"
#include "holidays/holidays.h"
#include "list/entry_line.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "mirtcal/ical_text.h"
#include "mirtcal/utf8_text.h"
#include "schedule/data_directory.h"
#include "schedule/day_match.h"
#include "schedule/day_range.h"
#include "schedule/family_files.h"

namespace mirtcal {

namespace {

constexpr std::array<OptionRule, 7> kOptions = {{{"--dir", true},
                                                 {"--output", true},
                                                 {"--rokuyou", false},
                                                 {"--lunar", false},
                                                 {"--days-off", false},
                                                 {"--schedules", false},
                                                 {"--birthdays", false}}};

using mirt::ScheduleFamily;

constexpr char kUidDomain[] = "@mirt95";

struct IcsRequest {
  bool rokuyou = false, lunar = false, daysOff = false, schedules = false, birthdays = false;
};

enum Repeat { REPEAT_NONE, REPEAT_YEARLY, REPEAT_MONTHLY, REPEAT_WEEKLY };

// One schedule or birthday entry with every day of the range it falls on.
struct EntryEvent {
  std::string uid;
  std::string summary;      // UTF-8
  std::string description;  // UTF-8, may be empty
  Repeat repeat = REPEAT_NONE;
  int month = 0, day = 0, weekday = 0;  // what the rule repeats on
  int birthYear = 0;                    // birthdays: 0 unknown
  bool isBirthday = false;
  std::vector<std::int64_t> dates;      // day counts, ascending
};

// A non-negative number zero-padded to at least `width` digits (by hand: this runs for
// every day of the range).
void AppendDigits(std::string& out, int value, int width) {
  char digits[16];
  char* end = digits + sizeof digits;
  char* p = end;
  unsigned magnitude = value < 0 ? 0u : static_cast<unsigned>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  while (end - p < width && p > digits) *--p = '0';
  out.append(p, end);
}

// "YYYYMMDD" of a day count.
void AppendDate(std::string& out, std::int64_t days) {
  const mirt::CivilDate c = mirt::CivilFromDays(days);
  AppendDigits(out, c.year, 4);
  AppendDigits(out, c.month, 2);
  AppendDigits(out, c.day, 2);
}

std::string DateText(std::int64_t days) {
  std::string text;
  AppendDate(text, days);
  return text;
}

// FNV-1a of the bytes, as 16 hex digits: the part of a UID that names an entry's text.
std::string TextHash(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// DTSTAMP: the moment of the export in UTC.
std::string StampNow() {
  using namespace std::chrono;
  const std::int64_t seconds =
      duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
  std::int64_t days = seconds / 86400, rest = seconds % 86400;
  if (rest < 0) rest += 86400, --days;
  std::string text = DateText(mirt::DaysFromCivil(1970, 1, 1) + days);
  text += 'T';
  AppendDigits(text, static_cast<int>(rest / 3600), 2);
  AppendDigits(text, static_cast<int>(rest / 60 % 60), 2);
  AppendDigits(text, static_cast<int>(rest % 60), 2);
  text += 'Z';
  return text;
}

constexpr const char* kByDay[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

// The days between the first and the last date on which the rule falls, counted as the
// rule steps; equal to the entry's dates exactly when RRULE describes them.
bool RuleGivesExactly(const EntryEvent& e) {
  if (e.dates.size() < 2) return false;
  const mirt::CivilDate first = mirt::CivilFromDays(e.dates.front());
  const mirt::CivilDate last = mirt::CivilFromDays(e.dates.back());
  std::size_t expected = 0;
  switch (e.repeat) {
    case REPEAT_YEARLY:
      for (int y = first.year; y <= last.year; ++y)
        expected += mirt::IsExistingDate(y, e.month, e.day) ? 1 : 0;
      break;
    case REPEAT_MONTHLY:
      for (int y = first.year, m = first.month; y < last.year || (y == last.year && m <= last.month);
           m == 12 ? (m = 1, ++y) : ++m)
        expected += e.day <= mirt::DaysInMonth(y, m) ? 1 : 0;
      break;
    case REPEAT_WEEKLY:
      expected = static_cast<std::size_t>((e.dates.back() - e.dates.front()) / 7 + 1);
      break;
    case REPEAT_NONE: return false;
  }
  if (expected != e.dates.size()) return false;
  for (std::int64_t z : e.dates) {
    const mirt::CivilDate c = mirt::CivilFromDays(z);
    const bool falls = e.repeat == REPEAT_WEEKLY ? mirt::WeekdayFromDays(z) == e.weekday
                       : e.repeat == REPEAT_MONTHLY ? c.day == e.day
                                                    : c.month == e.month && c.day == e.day;
    if (!falls) return false;
  }
  return true;
}

class IcsWriter {
 public:
  static constexpr std::size_t kFlushAt = 1u << 16;

  IcsWriter(std::ostream& sink, const std::string& stamp)
      : sink_(sink), stampLine_("DTSTAMP:" + stamp + "\r\n") {
    out_.reserve(kFlushAt + 4096);
  }

  void Line(std::string_view line) { AppendContentLine(out_, line); }

  void BeginCalendar() {
    Line("BEGIN:VCALENDAR");
    Line("VERSION:2.0");
    Line("PRODID:-//Mirt95//mirtcal ics//JA");
    Line("CALSCALE:GREGORIAN");
    Line("METHOD:PUBLISH");
    Line("NAME:Mirt95");
    Line("X-WR-CALNAME:Mirt95");
    Line("X-WR-TIMEZONE:Asia/Tokyo");
  }

  void EndCalendar() {
    Line("END:VCALENDAR");
    Flush();
  }

  // BEGIN, UID, DTSTAMP and the day as DTSTART with DTEND the next day. These lines are
  // short, well under the fold, and go straight to the output.
  void BeginDayEvent(std::string_view uid, std::int64_t day) {
    out_ += "BEGIN:VEVENT\r\n";
    Property("UID:", uid);
    out_ += stampLine_;
    out_ += "DTSTART;VALUE=DATE:";
    AppendDate(out_, day);
    out_ += "\r\nDTEND;VALUE=DATE:";
    AppendDate(out_, day + 1);
    out_ += "\r\n";
  }

  // A property whose value needs no escaping.
  void Property(std::string_view nameAndColon, std::string_view value) {
    scratch_ = nameAndColon;
    scratch_ += value;
    Line(scratch_);
  }

  void Text(std::string_view name, std::string_view utf8) {
    scratch_ = name;
    scratch_ += ':';
    AppendIcalText(scratch_, utf8, replaced_);
    Line(scratch_);
  }

  void EndEvent() {
    out_ += "END:VEVENT\r\n";
    if (out_.size() > kFlushAt) Flush();
  }

  // A one-day event with a summary and, when given, a description.
  void DayEvent(std::string_view uid, std::int64_t day, std::string_view summary,
                std::string_view description, bool transparent) {
    BeginDayEvent(uid, day);
    Text("SUMMARY", summary);
    if (!description.empty()) Text("DESCRIPTION", description);
    if (transparent) out_ += "TRANSP:TRANSPARENT\r\n";
    EndEvent();
  }

  void Entry(const EntryEvent& e) {
    BeginDayEvent(e.uid, e.dates.front());
    if (RuleGivesExactly(e)) {
      std::string rule = e.repeat == REPEAT_YEARLY    ? "RRULE:FREQ=YEARLY;BYMONTH=" +
                                                         std::to_string(e.month) +
                                                         ";BYMONTHDAY=" + std::to_string(e.day)
                         : e.repeat == REPEAT_MONTHLY ? "RRULE:FREQ=MONTHLY;BYMONTHDAY=" +
                                                            std::to_string(e.day)
                                                      : std::string("RRULE:FREQ=WEEKLY;BYDAY=") +
                                                            kByDay[e.weekday];
      rule += ";UNTIL=";
      AppendDate(rule, e.dates.back());
      Line(rule);
    } else if (e.dates.size() > 1) {
      std::string rdate = "RDATE;VALUE=DATE:";
      for (std::size_t i = 1; i < e.dates.size(); ++i) {
        if (i > 1) rdate += ',';
        AppendDate(rdate, e.dates[i]);
      }
      Line(rdate);
    }
    Text("SUMMARY", e.summary);
    if (!e.description.empty()) Text("DESCRIPTION", e.description);
    if (e.isBirthday) Line("TRANSP:TRANSPARENT");
    EndEvent();
  }

  // An occurrence of a recurring entry with its own description (a birthday's age).
  void Occurrence(const EntryEvent& e, std::int64_t day, std::string_view description) {
    BeginDayEvent(e.uid, day);
    std::string line = "RECURRENCE-ID;VALUE=DATE:";
    AppendDate(line, day);
    Line(line);
    Text("SUMMARY", e.summary);
    Text("DESCRIPTION", description);
    Line("TRANSP:TRANSPARENT");
    EndEvent();
  }

  void Flush() {
    sink_ << out_;
    out_.clear();
  }

  int& Replaced() { return replaced_; }

 private:
  std::ostream& sink_;
  std::string out_;
  std::string stampLine_;
  std::string scratch_;
  int replaced_ = 0;
};

// The UTF-8 of the rokuyou labels, each converted once.
class RokuyouTexts {
 public:
  const std::string& Of(const char* sjis) {
    for (const auto& [key, utf8] : cache_)
      if (key == sjis) return utf8;
    cache_.emplace_back(sjis, Utf8FromSjis(sjis));
    return cache_.back().second;
  }

 private:
  std::vector<std::pair<std::string, std::string>> cache_;
};

// Appends "旧" + "閏" for a leap month + month "月" day "日".
void AppendLunarText(std::string& text, int leap, int month, int day) {
  text += "旧";
  if (leap != 0) text += "閏";
  AppendDigits(text, month, 1);
  text += "月";
  AppendDigits(text, day, 1);
  text += "日";
}

constexpr ScheduleFamily kEntryOrder[] = {mirt::FAMILY_ONE_OFF,      mirt::FAMILY_YEARLY,
                                          mirt::FAMILY_MOVED_EARLIER, mirt::FAMILY_MOVED_LATER,
                                          mirt::FAMILY_MONTHLY,       mirt::FAMILY_WEEKLY,
                                          mirt::FAMILY_BIRTHDAY};

std::string UidStem(ScheduleFamily family, const mirt::RangeDay& d, int number) {
  std::string stem;
  switch (family) {
    case mirt::FAMILY_ONE_OFF:
      stem = "once-";
      AppendDigits(stem, d.year, 4);
      AppendDigits(stem, d.month, 2);
      AppendDigits(stem, number, 2);
      break;
    case mirt::FAMILY_YEARLY:
      stem = "yearly-";
      AppendDigits(stem, d.month, 2);
      AppendDigits(stem, number, 2);
      break;
    case mirt::FAMILY_MONTHLY: stem = "monthly-" + std::to_string(number); break;
    case mirt::FAMILY_WEEKLY: stem = "weekly-" + std::to_string(number); break;
    case mirt::FAMILY_MOVED_LATER:
    case mirt::FAMILY_MOVED_EARLIER:
      stem = family == mirt::FAMILY_MOVED_LATER ? "later-" : "earlier-";
      stem += std::to_string(number) + '-';
      AppendDigits(stem, d.year, 4);
      AppendDigits(stem, d.month, 2);
      break;
    case mirt::FAMILY_BIRTHDAY:
      stem = "birthday-";
      AppendDigits(stem, d.month, 2);
      AppendDigits(stem, number, 2);
      break;
  }
  return stem;
}

Repeat RepeatOf(ScheduleFamily family) {
  switch (family) {
    case mirt::FAMILY_YEARLY:
    case mirt::FAMILY_BIRTHDAY: return REPEAT_YEARLY;
    case mirt::FAMILY_MONTHLY: return REPEAT_MONTHLY;
    case mirt::FAMILY_WEEKLY: return REPEAT_WEEKLY;
    default: return REPEAT_NONE;
  }
}

mirt::EntryKind EntryKindOf(ScheduleFamily family) {
  switch (family) {
    case mirt::FAMILY_YEARLY: return mirt::ENTRY_YEARLY;
    case mirt::FAMILY_MONTHLY: return mirt::ENTRY_MONTHLY;
    case mirt::FAMILY_WEEKLY: return mirt::ENTRY_WEEKLY;
    case mirt::FAMILY_MOVED_LATER:
    case mirt::FAMILY_MOVED_EARLIER: return mirt::ENTRY_MOVED_MONTHLY;
    default: return mirt::ENTRY_ONE_OFF;
  }
}

// The schedule and birthday entries of the range, gathered day by day by the rules the
// calendar's list reads the files with, so that the export shows what the list shows.
class EntryGatherer {
 public:
  EntryGatherer(const mirt::SharedViews& views, const IcsRequest& request, int& replaced)
      : views_(views), request_(request), files_(*views.path), nonWorking_(*views.dat),
        replaced_(replaced) {}

  void Day(mirt::RangeDay day, std::int64_t dayCount) {
    for (ScheduleFamily family : kEntryOrder) {
      if (family == mirt::FAMILY_BIRTHDAY ? !request_.birthdays : !request_.schedules) continue;
      const mirt::FamilyFile* file = files_.Get(family, day.year, day.month);
      if (file == nullptr) continue;
      if (family == mirt::FAMILY_MOVED_LATER || family == mirt::FAMILY_MOVED_EARLIER)
        day.nonWorkingDays = nonWorking_.Of(day.year, day.month);
      std::map<std::string, int> seen;  // identical entries of one day told apart
      mirt::DayBlockMatcher matcher(*file, family, day);
      while (const mirt::IndexedBlock* block = matcher.Next()) {
        mirt::BlockEntries entries(file->bytes, *block);
        std::string_view line;
        while (entries.Next(line)) {
          std::string text(mirt::WithoutLineEnd(line));
          if (family == mirt::FAMILY_BIRTHDAY) {
            if (block->day.birthYear > day.year) break;
          } else {
            text = mirt::ExpandTabs(text, mirt::kLineBufferSize - 1);
          }
          if (text.find_first_not_of(' ') != std::string::npos) {
            std::string key = UidStem(family, day, block->day.number) + '-' +
                              TextHash(text + (family == mirt::FAMILY_BIRTHDAY
                                                   ? '|' + std::to_string(block->day.birthYear)
                                                   : std::string()));
            const int n = ++seen[key];
            if (n > 1) key += '-' + std::to_string(n);
            Add(key + kUidDomain, family, day, dayCount, block->day, text);
          }
          if (family == mirt::FAMILY_BIRTHDAY) break;  // one name line per block
        }
      }
    }
  }

  std::vector<EntryEvent>& Events() { return events_; }

 private:
  void Add(const std::string& uid, ScheduleFamily family, const mirt::RangeDay& day,
           std::int64_t dayCount, const mirt::DayLine& block, const std::string& text) {
    auto found = index_.find(uid);
    if (found != index_.end()) {
      events_[found->second].dates.push_back(dayCount);
      return;
    }
    index_.emplace(uid, events_.size());
    EntryEvent& e = events_.emplace_back();
    e.uid = uid;
    e.repeat = RepeatOf(family);
    e.month = day.month;
    e.day = day.day;
    e.weekday = day.weekday;
    e.dates.push_back(dayCount);
    if (family == mirt::FAMILY_BIRTHDAY) {
      e.isBirthday = true;
      e.birthYear = block.birthYear;
      e.summary = Utf8FromSjis(text + " \x82\xCC\x92\x61\x90\xB6\x93\xFA", replaced_);  // " の誕生日"
      if (e.birthYear != 0) e.description = BirthYearText(e.birthYear) + "年生まれ";
    } else {
      e.summary = Utf8FromSjis(text, replaced_);
      std::string suffix = mirt::EntrySuffix(EntryKindOf(family), block.number);
      if (suffix.size() > 2) e.description = Utf8FromSjis(suffix.substr(1, suffix.size() - 2));
    }
  }

 public:
  // The engine's year text of a year of birth, as the list writes it, in UTF-8.
  std::string BirthYearText(int birthYear) const {
    DateRecord born{1, 1, birthYear, 0, 0, 0};
    char text[64] = "";
    FormatBirthYear(&born, text, sizeof text, views_.mirt->localeFlag,
                    views_.dateTp->listFormats.codes[0][mirt::FMT_YEAR1]);
    return Utf8FromSjis(text);
  }

 private:
  const mirt::SharedViews& views_;
  IcsRequest request_;
  mirt::FamilyFiles files_;
  mirt::MonthNonWorkingDays nonWorking_;
  int& replaced_;
  std::map<std::string, std::size_t> index_;
  std::vector<EntryEvent> events_;
};

// The events of the range: per day its holiday, rokuyou and lunar date, day-off override,
// then the schedule and birthday entries.
void WriteCalendar(IcsWriter& writer, const mirt::SharedViews& views, const IcsRequest& request,
                   std::int64_t first, std::int64_t last) {
  writer.BeginCalendar();
  EntryGatherer entries(views, request, writer.Replaced());
  RokuyouTexts rokuyou;
  mirt::DayOffTable overrides;
  int overridesYear = 0;
  const mirt::CivilDate start = mirt::CivilFromDays(first);
  mirt::RangeDays days(mirt::DayRange{start.year, start.month, start.day, last - first + 1});
  mirt::RangeDay d;
  std::string uid, summary;
  auto dayUid = [&](const char* kind) -> const std::string& {
    uid = kind;
    AppendDigits(uid, d.year, 4);
    AppendDigits(uid, d.month, 2);
    AppendDigits(uid, d.day, 2);
    uid += kUidDomain;
    return uid;
  };
  for (std::int64_t z = first; days.Next(d); ++z) {
    DateRecord record{d.day, d.month, d.year, d.weekday, 0, 0};
    char name[24] = {};
    const int kind = mirt::ClassifyHoliday(*views.dat, &record, name, d.weekday == 1 ? 1 : 0);
    if (kind != mirt::HOLIDAY_NONE) {
      writer.DayEvent(dayUid("holiday-"), z, Utf8FromSjis(std::string_view(name, strnlen(name, sizeof name)),
                                           writer.Replaced()),
                      "", true);
    }
    if ((request.rokuyou || request.lunar) && HasRokuyou(d.year) != 0) {
      summary.clear();
      if (request.rokuyou) {
        const char* label = GetRokuyouName(d.year, d.month, d.day);
        summary = rokuyou.Of(label != nullptr ? label : "");
      }
      int leap = 0, month = 0, day = 0;
      if (request.lunar && GetLunarDate(d.year, d.month, d.day, &leap, &month, &day) != 0) {
        if (!summary.empty()) summary += ' ';
        AppendLunarText(summary, leap, month, day);
      }
      if (!summary.empty()) writer.DayEvent(dayUid("day-"), z, summary, "", true);
    }
    if (request.daysOff) {
      if (overridesYear != d.year) {
        mirt::LoadDayOffOverrides(views.path->dayOffStem, d.year, overrides);
        overridesYear = d.year;
      }
      if (overrides.At(d.month, d.day) == '1') {
        const int dayClass = mirt::DayClassOf(*views.dat, &record, d.weekday == 1 ? 1 : 0);
        writer.DayEvent(dayUid("dayoff-"), z, mirt::IsDayOff(dayClass, '1') ? "休日" : "出勤日", "", true);
      }
    }
    if (request.schedules || request.birthdays) entries.Day(d, z);
  }
  for (const EntryEvent& e : entries.Events()) {
    writer.Entry(e);
    if (!e.isBirthday || e.birthYear == 0) continue;
    const std::string born = entries.BirthYearText(e.birthYear);
    for (std::int64_t z : e.dates) {
      const int age = mirt::CivilFromDays(z).year - e.birthYear;
      writer.Occurrence(e, z, std::to_string(age) + "歳の誕生日(" + born + "年生まれ)");
    }
  }
  writer.EndCalendar();
}

}  // namespace

int RunIcsCommand(const CommandArgs& args, CommandContext& context) {
  CommandArgs spelled(args);
  for (std::string_view& a : spelled)
    if (a == "-o") a = "--output";
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(spelled, kOptions, parsed, problem))
    return ReportBadArguments(context, "ics", problem);
  if (parsed.positional.size() != 2)
    return ReportBadArguments(context, "ics", "expected FROM and TO (YYYY-MM-DD)");
  Ymd from{}, to{};
  if (!ParseDateArgument("FROM", parsed.positional[0], from, problem) ||
      !ParseDateArgument("TO", parsed.positional[1], to, problem))
    return ReportBadArguments(context, "ics", problem);
  const std::int64_t first = mirt::DaysFromCivil(from.year, from.month, from.day);
  const std::int64_t last = mirt::DaysFromCivil(to.year, to.month, to.day);
  if (first > last) return ReportBadArguments(context, "ics", "FROM is after TO");

  const std::string dir = parsed.Value("--dir");
  std::error_code ignored;
  if (parsed.Has("--dir") && !std::filesystem::is_directory(dir, ignored))
    return ReportBadArguments(context, "ics", "the directory '" + dir + "' does not exist");
  mirt::DataDirectory data;
  if (!LoadDataDirectory(dir, context.programDir, data, problem))
    return ReportBadArguments(context, "ics", problem);

  IcsRequest request;
  request.rokuyou = parsed.Has("--rokuyou");
  request.lunar = parsed.Has("--lunar");
  request.daysOff = parsed.Has("--days-off");
  request.schedules = parsed.Has("--schedules");
  request.birthdays = parsed.Has("--birthdays");

  int replaced = 0;
  if (!parsed.Has("--output")) {
    IcsWriter writer(context.out, StampNow());
    WriteCalendar(writer, data.views, request, first, last);
    replaced = writer.Replaced();
    context.out.flush();
    if (!context.out) return kExitFailed;
  } else {
    // A new file beside the target replaces it only once it is whole.
    const std::string target = parsed.Value("--output");
    const std::string fresh = target + ".new";
    bool written = false;
    {
      std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
      if (file) {
        IcsWriter writer(file, StampNow());
        WriteCalendar(writer, data.views, request, first, last);
        replaced = writer.Replaced();
        file.flush();
        written = static_cast<bool>(file);
      }
    }
    if (!written || !mirt::ReplaceFileWithNew(fresh.c_str(), target.c_str())) {
      std::remove(fresh.c_str());
      context.err << "mirtcal ics: cannot write '" << target << "'\n";
      return kExitFailed;
    }
  }
  if (replaced > 0)
    context.err << "mirtcal ics: " << replaced
                << " characters could not be converted and show as U+FFFD\n";
  return kExitOk;
}

}  // namespace mirtcal
