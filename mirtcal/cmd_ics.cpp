// mirtcal ics FROM TO [--dir DIR] [--rokuyou] [--lunar] [--koyomi] [--days-off] [--schedules]
// [--birthdays] [-o FILE]: the calendar's days as an iCalendar file for other calendar
// programs. Every event is an all-day event; holidays always, the rest on request.
// Yearly, monthly and weekly schedules and birthdays recur by RRULE; a moved monthly
// entry is one event per month it falls in. UIDs come from what an entry is, never from
// the range, so a later export updates an earlier import.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "engine/base/file_replace.h"
#include "engine/mirtcore.h"
#include "holidays/day_off.h"
#include "holidays/holiday_law.h"
#include "holidays/holiday_table.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "mirtcal/ics_entries.h"
#include "mirtcal/ics_writer.h"
#include "mirtcal/koyomi_events.h"
#include "mirtcal/utf8_text.h"
#include "schedule/data_directory.h"
#include "schedule/day_range.h"

namespace mirtcal {

namespace {

constexpr std::array<OptionRule, 8> kOptions = {{{"--dir", true},
                                                 {"--output", true},
                                                 {"--rokuyou", false},
                                                 {"--lunar", false},
                                                 {"--koyomi", false},
                                                 {"--days-off", false},
                                                 {"--schedules", false},
                                                 {"--birthdays", false}}};

struct IcsRequest {
  bool rokuyou = false, lunar = false, koyomi = false, daysOff = false, schedules = false,
       birthdays = false;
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

// The events of the range: per day its holiday, rokuyou and lunar date, day-off override,
// then the schedule and birthday entries.
void WriteCalendar(IcsWriter& writer, const mirt::SharedViews& views, const IcsRequest& request,
                   std::int64_t first, std::int64_t last) {
  writer.BeginCalendar();
  EntryGatherer entries(views, request.schedules, request.birthdays, writer.Replaced());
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
    if (request.koyomi) WriteKoyomiEvents(writer, z, d.year, d.month, d.day);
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
  request.koyomi = parsed.Has("--koyomi");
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