// The tables of other names for the carried zones, and the offsets names spell.
#include "ical/zone_names.h"

namespace mirt::ical {

namespace {

// Turns a zone identifier into the names to look it up by, or into a fixed offset in seconds east
// of UTC. ZoneNameCandidates trims the text, then takes the name, its matches in the two tables,
// and the same again for the tail after each slash. FixedOffsetOfName first searches that list for
// Etc/GMT names and then reads an offset from the start of the trimmed name itself. Names are
// compared without ASCII case, the tables are constant, and no state is kept between calls.
struct ZoneAlias {
  const char* alias;
  const char* zone;  // a carried zone
};

// The links of the tz database (its `backward` file and the rest, tzdata 2025b) whose
// target is a carried zone.
constexpr ZoneAlias kBackwardLinks[] = {
    {"America/Montreal", "America/Toronto"},
    {"America/Nipigon", "America/Toronto"},
    {"America/Rainy_River", "America/Winnipeg"},
    {"America/Shiprock", "America/Denver"},
    {"America/Thunder_Bay", "America/Toronto"},
    {"America/Yellowknife", "America/Edmonton"},
    {"Antarctica/South_Pole", "Pacific/Auckland"},
    {"Arctic/Longyearbyen", "Europe/Berlin"},
    {"Asia/Chongqing", "Asia/Shanghai"},
    {"Asia/Chungking", "Asia/Shanghai"},
    {"Asia/Harbin", "Asia/Shanghai"},
    {"Asia/Istanbul", "Europe/Istanbul"},
    {"Asia/Katmandu", "Asia/Kathmandu"},
    {"Asia/Saigon", "Asia/Ho_Chi_Minh"},
    {"Atlantic/Jan_Mayen", "Europe/Berlin"},
    {"Australia/ACT", "Australia/Sydney"},
    {"Australia/Canberra", "Australia/Sydney"},
    {"Australia/Currie", "Australia/Hobart"},
    {"Australia/NSW", "Australia/Sydney"},
    {"Australia/Queensland", "Australia/Brisbane"},
    {"Australia/South", "Australia/Adelaide"},
    {"Australia/Tasmania", "Australia/Hobart"},
    {"Australia/Victoria", "Australia/Melbourne"},
    {"Australia/West", "Australia/Perth"},
    {"Brazil/East", "America/Sao_Paulo"},
    {"Canada/Central", "America/Winnipeg"},
    {"Canada/Eastern", "America/Toronto"},
    {"Canada/Mountain", "America/Edmonton"},
    {"Canada/Pacific", "America/Vancouver"},
    {"Eire", "Europe/Dublin"},
    {"Etc/GMT+0", "Etc/GMT"},
    {"Etc/GMT-0", "Etc/GMT"},
    {"Etc/GMT0", "Etc/GMT"},
    {"Etc/Greenwich", "Etc/GMT"},
    {"Etc/UCT", "Etc/UTC"},
    {"Etc/Universal", "Etc/UTC"},
    {"Etc/Zulu", "Etc/UTC"},
    {"Europe/Belfast", "Europe/London"},
    {"Europe/Bratislava", "Europe/Prague"},
    {"Europe/Busingen", "Europe/Zurich"},
    {"Europe/Mariehamn", "Europe/Helsinki"},
    {"Europe/San_Marino", "Europe/Rome"},
    {"Europe/Uzhgorod", "Europe/Kyiv"},
    {"Europe/Vatican", "Europe/Rome"},
    {"Europe/Zaporozhye", "Europe/Kyiv"},
    {"GB", "Europe/London"},
    {"GB-Eire", "Europe/London"},
    {"GMT+0", "Etc/GMT"},
    {"GMT-0", "Etc/GMT"},
    {"GMT0", "Etc/GMT"},
    {"Greenwich", "Etc/GMT"},
    {"Hongkong", "Asia/Hong_Kong"},
    {"NZ", "Pacific/Auckland"},
    {"Navajo", "America/Denver"},
    {"PRC", "Asia/Shanghai"},
    {"Pacific/Johnston", "Pacific/Honolulu"},
    {"Poland", "Europe/Warsaw"},
    {"Portugal", "Europe/Lisbon"},
    {"ROC", "Asia/Taipei"},
    {"ROK", "Asia/Seoul"},
    {"Singapore", "Asia/Singapore"},
    {"Turkey", "Europe/Istanbul"},
    {"UCT", "Etc/UTC"},
    {"US/Alaska", "America/Anchorage"},
    {"US/Arizona", "America/Phoenix"},
    {"US/Central", "America/Chicago"},
    {"US/Eastern", "America/New_York"},
    {"US/Hawaii", "Pacific/Honolulu"},
    {"US/Michigan", "America/Detroit"},
    {"US/Mountain", "America/Denver"},
    {"US/Pacific", "America/Los_Angeles"},
    {"Universal", "Etc/UTC"},
    {"W-SU", "Europe/Moscow"},
    {"Zulu", "Etc/UTC"},
};

// Windows' zone names, as the common locale data's windowsZones maps them (territory 001),
// for the carried zones and the fixed offsets.
constexpr ZoneAlias kWindowsNames[] = {
    {"AUS Eastern Standard Time", "Australia/Sydney"},
    {"Alaskan Standard Time", "America/Anchorage"},
    {"Arabian Standard Time", "Asia/Dubai"},
    {"Cen. Australia Standard Time", "Australia/Adelaide"},
    {"Central Europe Standard Time", "Europe/Budapest"},
    {"Central European Standard Time", "Europe/Warsaw"},
    {"Central Standard Time", "America/Chicago"},
    {"China Standard Time", "Asia/Shanghai"},
    {"Dateline Standard Time", "Etc/GMT+12"},
    {"E. Australia Standard Time", "Australia/Brisbane"},
    {"E. South America Standard Time", "America/Sao_Paulo"},
    {"Eastern Standard Time", "America/New_York"},
    {"FLE Standard Time", "Europe/Kiev"},
    {"GMT Standard Time", "Europe/London"},
    {"GTB Standard Time", "Europe/Bucharest"},
    {"Hawaiian Standard Time", "Pacific/Honolulu"},
    {"India Standard Time", "Asia/Calcutta"},
    {"Korea Standard Time", "Asia/Seoul"},
    {"Mountain Standard Time", "America/Denver"},
    {"Nepal Standard Time", "Asia/Kathmandu"},
    {"New Zealand Standard Time", "Pacific/Auckland"},
    {"Pacific Standard Time", "America/Los_Angeles"},
    {"Romance Standard Time", "Europe/Paris"},
    {"Russian Standard Time", "Europe/Moscow"},
    {"SE Asia Standard Time", "Asia/Bangkok"},
    {"Singapore Standard Time", "Asia/Singapore"},
    {"Taipei Standard Time", "Asia/Taipei"},
    {"Tasmania Standard Time", "Australia/Hobart"},
    {"Tokyo Standard Time", "Asia/Tokyo"},
    {"Turkey Standard Time", "Europe/Istanbul"},
    {"US Mountain Standard Time", "America/Phoenix"},
    {"UTC", "Etc/UTC"},
    {"UTC+12", "Etc/GMT-12"},
    {"UTC+13", "Etc/GMT-13"},
    {"UTC-02", "Etc/GMT+2"},
    {"UTC-08", "Etc/GMT+8"},
    {"UTC-09", "Etc/GMT+9"},
    {"UTC-11", "Etc/GMT+11"},
    {"W. Australia Standard Time", "Australia/Perth"},
    {"W. Europe Standard Time", "Europe/Berlin"},
};

// Letters are folded by hand from a-z to A-Z, so the result does not depend on the C locale, and
// bytes outside ASCII must match exactly. The length test comes first because the loop indexes b
// by the length of a.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// A match covers exactly prefix.size() bytes, so callers may cut that many off the text
// afterwards.
bool StartsNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// N is deduced from the table, so rows can be added without keeping a count. The scan is linear
// and the first match wins. The result points to a string literal and stays valid, or is null when
// the name is not in the table.
template <std::size_t N>
const char* AliasOf(const ZoneAlias (&table)[N], std::string_view name) {
  for (const ZoneAlias& a : table)
    if (EqualNoCase(name, a.alias)) return a.zone;
  return nullptr;
}

// "hh:mm", "hhmm" or "hh" after a sign, at most 14 hours; the rest of the name is free.
bool SignedOffset(std::string_view text, int& seconds) {
  // The minus sign U+2212 (UTF-8) reads as '-'.
  constexpr std::string_view kMinusSign = "−";
  // The sign takes three bytes in UTF-8, so it has to be tested as a prefix and cannot be compared
  // with text[0].
  const bool minusSign = text.starts_with(kMinusSign);
  // The empty test must stay first, since text[0] is read right after it.
  if (text.empty() || (text[0] != '+' && text[0] != '-' && !minusSign)) return false;
  const int sign = text[0] == '+' ? 1 : -1;
  std::size_t i = minusSign ? kMinusSign.size() : 1;
  // Reads exactly two digits at i. On failure neither i nor out has changed, which lets the code
  // below try the same place again for a single digit.
  auto digits = [&](int& out) {
    if (i + 2 > text.size() || text[i] < '0' || text[i] > '9' || text[i + 1] < '0' ||
        text[i + 1] > '9')
      return false;
    out = (text[i] - '0') * 10 + (text[i + 1] - '0');
    i += 2;
    return true;
  };
  int hours = 0, minutes = 0;
  // For "+9" the pair fails because i + 2 is 3 and the text has 2 characters, so the 9 is taken
  // alone and gives 32400 seconds.
  if (!digits(hours)) {  // a single digit of hours: "GMT+9"
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    hours = text[i++] - '0';
  } else {
    if (i < text.size() && text[i] == ':') ++i;
    // Minutes are optional, but once a digit follows the hours there must be two: "+0530" and
    // "+05:30" give 19800, "+05:3" is refused, and "+05) x" keeps 0 minutes.
    if (i < text.size() && text[i] >= '0' && text[i] <= '9' && !digits(minutes)) return false;
  }
  if (hours > 14 || minutes > 59) return false;
  // Written only on success. "-03:30" gives -1 * (3 * 3600 + 30 * 60) = -12600.
  seconds = sign * (hours * 3600 + minutes * 60);
  return true;
}

}  // namespace

// Spaces, tabs and both kinds of quote are taken off in any mix, which may leave nothing. The
// result is a view into the caller's text, so that text must outlive it.
std::string_view TrimmedZoneName(std::string_view tzid) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
  while (!tzid.empty() && space(tzid.front())) tzid.remove_prefix(1);
  while (!tzid.empty() && space(tzid.back())) tzid.remove_suffix(1);
  return tzid;
}

// Compares the spelling only and does not use the alias tables: "GB" and "Europe/London" are
// different names here.
bool SameZoneName(std::string_view a, std::string_view b) {
  return EqualNoCase(TrimmedZoneName(a), TrimmedZoneName(b));
}

// The strings are copies and do not depend on tzid afterwards. The list holds at least one name,
// an empty one for an empty TZID, and may hold duplicates.
std::vector<std::string> ZoneNameCandidates(std::string_view tzid) {
  std::vector<std::string> names;
  std::string_view name = TrimmedZoneName(tzid);
  for (;;) {
    // Done again on each pass, so a tree name that stands behind some other prefix is dropped as
    // well.
    for (std::string_view tree : {"posix/", "right/"})
      if (StartsNoCase(name, tree)) name.remove_prefix(tree.size());
    names.emplace_back(name);
    // An alias goes right after the name it was found for and is not looked up again itself.
    // "US/Pacific" gives "US/Pacific", "America/Los_Angeles" and then, from its tail, "Pacific".
    if (const char* zone = AliasOf(kBackwardLinks, name)) names.emplace_back(zone);
    if (const char* zone = AliasOf(kWindowsNames, name)) names.emplace_back(zone);
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) break;
    // Dropping the slash as well shortens the name on each pass, so the loop ends. A name that
    // ends in a slash gives an empty last candidate.
    name.remove_prefix(slash + 1);
  }
  return names;
}

// Use seconds only when the result is true: a refused candidate may already have written to it.
bool FixedOffsetOfName(std::string_view tzid, int& seconds) {
  // Going through the candidates lets Windows names reach this rule too: "UTC-02" has the
  // candidate "Etc/GMT+2", which is read as 7200 and turned into -7200.
  for (const std::string& name : ZoneNameCandidates(tzid)) {
    const std::string_view n = name;
    // The tz database's Etc/GMT+N is N hours west of UTC (the POSIX sign).
    if (StartsNoCase(n, "Etc/GMT") && n.size() > 7 && SignedOffset(n.substr(7), seconds) &&
        seconds % 3600 == 0 && n.size() <= 10) {
      seconds = -seconds;
      return true;
    }
  }
  const std::string_view name = TrimmedZoneName(tzid);
  // These have no sign for SignedOffset to read, so they are settled here. A plain "UTC" or "GMT"
  // without an offset is not matched and ends in false.
  if (StartsNoCase(name, "(UTC)") || StartsNoCase(name, "(GMT)")) {
    seconds = 0;
    return true;
  }
  // From here on the sign counts as written, east being positive: "(UTC+07:00) Bangkok" leaves
  // "+07:00) Bangkok" after four characters and gives 25200.
  if (StartsNoCase(name, "(UTC") && SignedOffset(name.substr(4), seconds)) return true;
  if (StartsNoCase(name, "(GMT") && SignedOffset(name.substr(4), seconds)) return true;
  if (StartsNoCase(name, "GMT") && SignedOffset(name.substr(3), seconds)) return true;
  if (StartsNoCase(name, "UTC") && SignedOffset(name.substr(3), seconds)) return true;
  return false;
}

}  // namespace mirt::ical
