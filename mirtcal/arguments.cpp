// Strict argument reading: digits only, dates that exist and lie in the calendar's range.
#include "mirtcal/arguments.h"

#include "engine/base/civil.h"
#include "engine/base/iso_date.h"

namespace mirtcal {

namespace {

// Empty text fails here, and so does a sign, space or point: "-5" stops at its first character.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Checks nothing itself: the caller has to pass digits only, and at most nine of them, so that the
// sum stays within an int. "407" runs 4, 40, 407.
int DigitsValue(std::string_view text) {
  int v = 0;
  for (char c : text) v = v * 10 + (c - '0');
  return v;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

bool ParseNumberArgument(std::string_view what, std::string_view text, int lo, int hi,
                         int& out, std::string& problem) {
  // The limit counts characters, not value, so "0000000001" with its ten digits is refused too. It
  // has to come before DigitsValue, which would overflow on longer text.
  if (!AllDigits(text) || text.size() > 9) {
    problem = std::string(what) + " " + Quoted(text) + " is not a number";
    return false;
  }
  int v = DigitsValue(text);
  // Both ends are allowed. `out` is written only once the value has passed, so a failed call
  // leaves it as it was.
  if (v < lo || v > hi) {
    problem = std::string(what) + " " + Quoted(text) + " is outside " + std::to_string(lo) +
              ".." + std::to_string(hi);
    return false;
  }
  out = v;
  return true;
}

bool ParseDateArgument(std::string_view what, std::string_view text, Ymd& out,
                       std::string& problem) {
  std::int64_t days = 0;
  switch (mirt::ReadIsoDate(text, days)) {
    case mirt::IsoDateFault::NotShaped:
      problem = std::string(what) + " " + Quoted(text) + " is not a date (YYYY-MM-DD)";
      return false;
    case mirt::IsoDateFault::NotExisting:
      problem = std::string(what) + " " + Quoted(text) + " does not exist";
      return false;
    case mirt::IsoDateFault::OutOfRange:
      problem = std::string(what) + " " + Quoted(text) + " is outside 1582-10-15..9999-12-31";
      return false;
    case mirt::IsoDateFault::None: break;
  }
  const mirt::CivilDate c = mirt::CivilFromDays(days);
  out = {c.year, c.month, c.day};
  return true;
}

bool ParseDayArguments(std::span<const std::string_view> args, Ymd& out, std::string& problem) {
  if (args.size() != 3) {
    problem = "expected YEAR, MONTH and DAY";
    return false;
  }
  // Read into a local first, so `out` stays untouched when a later part fails. The || chain stops
  // at the first bad argument, and `problem` names that one.
  Ymd d{};
  if (!ParseNumberArgument("YEAR", args[0], 1582, 9999, d.year, problem) ||
      !ParseNumberArgument("MONTH", args[1], 1, 12, d.month, problem) ||
      !ParseNumberArgument("DAY", args[2], 1, 31, d.day, problem))
    return false;
  // The three ranges alone let 2023 2 30 through; the existence test stops it. The range test is
  // for dates such as 1582 10 1, before the calendar's first day.
  if (!mirt::IsExistingDate(d.year, d.month, d.day) ||
      !mirt::IsInRange(mirt::DaysFromCivil(d.year, d.month, d.day))) {
    problem = "the date does not exist in the calendar";
    return false;
  }
  out = d;
  return true;
}

// The positional views point into the caller's argument text, which must outlive `out`. Results
// are added to `out` without clearing it, and a failure leaves what was read up to then.
bool SplitArguments(const CommandArgs& args, std::span<const OptionRule> known,
                    ParsedArguments& out, std::string& problem) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    // A lone "-" or a single-dash word such as "-x" counts as positional.
    if (optionsEnded || a.size() < 2 || a.substr(0, 2) != "--") {
      out.positional.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionRule* rule = nullptr;
    // Names match whole, so "--from=2024-01-01" is unknown; the value has to be the next argument.
    for (const OptionRule& s : known)
      if (s.name == a) rule = &s;
    if (rule == nullptr) {
      problem = "unknown option " + Quoted(a);
      return false;
    }
    std::string value;
    if (rule->takesValue) {
      if (i + 1 >= args.size()) {
        problem = "option " + std::string(a) + " needs a value";
        return false;
      }
      // The next argument is taken whatever it looks like, even "--" or another option's name.
      // Advancing i here keeps the loop from reading it again.
      value = args[++i];
    }
    // A repeated option keeps its last value. A flag is stored with empty text, so its presence is
    // asked with Has, not Value.
    out.options[std::string(a)] = value;
  }
  return true;
}

}  // namespace mirtcal
