// mirtcal days FROM TO: one tab-separated line per day with its weekday, holiday,
// lunisolar and koyomi facts, for scripts.
#include <array>
#include <string>
#include <utility>

#include "engine/base/civil.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "holidays/day_facts.h"
#include "mirtcal/holiday_source.h"
#include "engine/base/utf8_text.h"

namespace mirtcal {

namespace {

constexpr std::array<OptionRule, 1> kOptions = {{{"--holiday-file", true}}};

// A number in decimal at p, its digits zero-padded to at least `width`; returns the end.
// The line is built by hand, as snprintf costs more than the rest of a line.
char* PutNumber(char* p, int value, int width) {
  if (value < 0) *p++ = '-';
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  while (n < width) *p++ = '0', --width;
  while (n > 0) *p++ = digits[--n];
  return p;
}

// The UTF-8 of the last few rokuyou labels: six labels, each converted once (the tool
// runs one thread, so the caches here are plain statics).
const std::string& RokuyouUtf8(const std::string& sjis) {
  static std::array<std::pair<std::string, std::string>, 8> cache;
  static std::size_t next = 0;
  for (const auto& [key, utf8] : cache) {
    if (!key.empty() && key == sjis) return utf8;
  }
  auto& slot = cache[next++ % cache.size()];
  slot = {sjis, mirt::Utf8FromSjis(sjis)};
  return slot.second;
}

// The UTF-8 of a name the engine gives by index (terms, phases, 干支), each converted once.
template <std::size_t N>
const std::string& NameUtf8(int index, const char* (*name)(int)) {
  static std::array<std::string, N> names;
  static std::array<bool, N> known{};
  static const std::string none;
  if (index < 0 || static_cast<std::size_t>(index) >= N) return none;
  if (!known[index]) {
    names[index] = mirt::Utf8FromSjis(name(index));
    known[index] = true;
  }
  return names[index];
}

// The five koyomi columns: term, 雑節 joined by ・, phase, age at noon, 干支.
void AppendKoyomi(std::string& out, const DayKoyomi& k) {
  out += '\t';
  if (k.solarTerm >= 0) out += NameUtf8<24>(k.solarTerm, GetSolarTermName);
  out += '\t';
  if (k.zassetsu != 0) {
    char names[96];
    FormatZassetsu(k.zassetsu, names, sizeof names);
    out += mirt::Utf8FromSjis(names);
  }
  out += '\t';
  if (k.moonPhase >= 0) out += NameUtf8<4>(k.moonPhase, GetMoonPhaseName);
  out += '\t';
  if (k.moonAgeTenths >= 0) {
    char age[16];
    char* p = PutNumber(age, k.moonAgeTenths / 10, 1);
    *p++ = '.';
    *p++ = static_cast<char>('0' + k.moonAgeTenths % 10);
    out.append(age, p);
  }
  out += '\t';
  if (k.sexagenary >= 0) out += NameUtf8<60>(k.sexagenary, GetSexagenaryName);
}

// date, weekday, holiday kind, holiday name, rokuyou, leap flag, lunar month, lunar day,
// then the koyomi's five columns
void WriteDayLine(std::string& out, const mirt::CivilDate& d, const mirt::DayFacts& f) {
  char head[48];
  char* p = PutNumber(head, d.year, 4);
  *p++ = '-';
  p = PutNumber(p, d.month, 2);
  *p++ = '-';
  p = PutNumber(p, d.day, 2);
  *p++ = '\t';
  p = PutNumber(p, f.weekday, 1);
  *p++ = '\t';
  p = PutNumber(p, f.holidayKind, 1);
  *p++ = '\t';
  out.append(head, p);
  if (!f.holidayName.empty()) out += mirt::Utf8FromSjis(f.holidayName);
  out += '\t';
  if (f.hasLunar) {
    out += RokuyouUtf8(f.rokuyou);
    char tail[48];
    p = tail;
    for (int value : {f.lunarLeap, f.lunarMonth, f.lunarDay}) {
      *p++ = '\t';
      p = PutNumber(p, value, 1);
    }
    out.append(tail, p);
  } else {
    out += "\t\t\t";
  }
  AppendKoyomi(out, f.koyomi);
  out += '\n';
}

}  // namespace

int RunDaysCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "days", problem);
  if (parsed.positional.size() != 2)
    return ReportBadArguments(context, "days", "expected FROM and TO (YYYY-MM-DD)");
  Ymd from{}, to{};
  if (!ParseDateArgument("FROM", parsed.positional[0], from, problem) ||
      !ParseDateArgument("TO", parsed.positional[1], to, problem))
    return ReportBadArguments(context, "days", problem);
  std::int64_t first = mirt::DaysFromCivil(from.year, from.month, from.day);
  std::int64_t last = mirt::DaysFromCivil(to.year, to.month, to.day);
  if (first > last) return ReportBadArguments(context, "days", "FROM is after TO");

  auto holidays = LoadHolidayTable(parsed.Value("--holiday-file"), context.programDir, problem);
  if (!holidays) return ReportBadArguments(context, "days", problem);

  std::string chunk;
  for (std::int64_t z = first; z <= last; ++z) {
    mirt::CivilDate d = mirt::CivilFromDays(z);
    WriteDayLine(chunk, d, mirt::FactsOfDay(*holidays, d.year, d.month, d.day));
    if (chunk.size() > 1 << 16) {
      context.out << chunk;
      chunk.clear();
    }
  }
  context.out << chunk;
  context.out.flush();
  return context.out ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
