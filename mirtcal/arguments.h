// Reading mirtcal's arguments: strict numbers and YYYY-MM-DD dates within the calendar's
// range, and options separated from the positional arguments.
#ifndef MIRTCAL_ARGUMENTS_H
#define MIRTCAL_ARGUMENTS_H

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mirtcal/commands.h"

namespace mirtcal {

struct Ymd {
  int year, month, day;
};

// A decimal number of 1 to 9 digits within lo..hi. On failure `problem` names the
// argument `what` and the fault.
bool ParseNumberArgument(std::string_view what, std::string_view text, int lo, int hi,
                         int& out, std::string& problem);

// "YYYY-MM-DD", an existing date within 1582-10-15..9999-12-31.
bool ParseDateArgument(std::string_view what, std::string_view text, Ymd& out,
                       std::string& problem);

// YEAR MONTH DAY as three arguments: an existing date within the calendar's range.
bool ParseDayArguments(std::span<const std::string_view> args, Ymd& out, std::string& problem);

struct OptionRule {
  std::string_view name;  // with the leading "--"
  bool takesValue;
};

struct ParsedArguments {
  std::vector<std::string_view> positional;
  std::map<std::string, std::string, std::less<>> options;  // flags map to ""
  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  std::string Value(std::string_view name) const {
    auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
  }
};

// Options may stand anywhere; "--" ends them. An unknown option or a missing value fails.
bool SplitArguments(const CommandArgs& args, std::span<const OptionRule> known,
                    ParsedArguments& out, std::string& problem);

}  // namespace mirtcal

#endif
