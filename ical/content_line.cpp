// Unfolding and splitting iCalendar content lines.
#include "ical/content_line.h"

#include <algorithm>

namespace mirt::ical {

namespace {

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// NAME *(";" PARAM "=" VALUE *("," VALUE)) ":" VALUE; a quoted parameter value may hold
// ':', ';' and ','.
Property ParseLine(std::string_view line, int number) {
  Property p;
  p.line = number;
  std::size_t i = 0;
  while (i < line.size() && IsNameChar(line[i])) ++i;
  // The name is set before the checks below, so a line found broken later on still tells callers
  // which property it was; one that starts with any other character has an empty name.
  p.name = AsciiUpper(line.substr(0, i));
  if (p.name.empty()) {
    p.broken = true;
    return p;
  }
  while (i < line.size() && line[i] == ';') {
    const std::size_t nameAt = ++i;
    while (i < line.size() && IsNameChar(line[i])) ++i;
    std::string paramName = AsciiUpper(line.substr(nameAt, i - nameAt));
    if (paramName.empty() || i >= line.size() || line[i] != '=') {
      p.broken = true;
      return p;
    }
    ++i;
    std::string value;
    // Joins the comma-separated values of one parameter into a single string without their quotes:
    // ;X="a:b",c gives a:b,c. Text straight after a closing quote ends the loop and then fails the
    // ':' test below, so the line is broken.
    for (;;) {
      if (i < line.size() && line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) {
          p.broken = true;
          return p;
        }
        value.append(line.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        const std::size_t at = i;
        while (i < line.size() && line[i] != ';' && line[i] != ':' && line[i] != ',') ++i;
        value.append(line.substr(at, i - at));
      }
      if (i < line.size() && line[i] == ',') {
        value += ',';
        ++i;
        continue;
      }
      break;
    }
    p.params.emplace_back(std::move(paramName), std::move(value));
  }
  if (i >= line.size() || line[i] != ':') {
    p.broken = true;
    return p;
  }
  // Only the first ':' outside quotes splits the line; later ones stay in the value, which may be
  // empty.
  p.value.assign(line.substr(i + 1));
  return p;
}

}  // namespace

std::string Property::Param(std::string_view wanted) const {
  // The first parameter of that name wins. Stored names are upper case, so `wanted` must be too.
  for (const auto& [name, value] : params)
    if (name == wanted) return value;
  return {};
}

ContentLines::ContentLines(std::string_view bytes) : bytes_(bytes) {
  // Left in place, the BOM would give the first line an empty name and break its BEGIN.
  if (bytes_.substr(0, 3) == "\xEF\xBB\xBF") bytes_.remove_prefix(3);
  nextCr_ = bytes_.find('\r');
  nextLf_ = bytes_.find('\n');
}

std::size_t ContentLines::LineEnd(std::size_t start) {
  // The next CR and LF are each looked for once, so files of any line end read in one pass.
  auto next = [&](std::size_t& known, char c) {
    // A position at or past `start` is still the nearest one, so the search is repeated only once
    // the reading has passed it.
    if (known != std::string_view::npos && known < start) known = bytes_.find(c, start);
    return known == std::string_view::npos ? bytes_.size() : known;
  };
  return std::min(next(nextCr_, '\r'), next(nextLf_, '\n'));
}

bool ContentLines::Next(Property& out) {
  current_.clear();
  int currentLine = 0;
  while (at_ < bytes_.size()) {
    const std::size_t start = at_;
    std::size_t end = LineEnd(start);
    const std::string_view line = bytes_.substr(start, end - start);
    if (end < bytes_.size() && bytes_[end] == '\r' && end + 1 < bytes_.size() &&
        bytes_[end + 1] == '\n')
      ++end;
    // `current_` is kept here, so a folded rest after the blank line still joins it.
    if (line.empty()) {  // a blank line, also between a line and its folded rest
      at_ = end + 1;
      ++number_;
      continue;
    }
    if ((line[0] == ' ' || line[0] == '\t') && !current_.empty()) {
      current_.append(line.substr(1));
    } else if (!current_.empty()) {
      // `at_` and `number_` stay put, so the next call reads this line again as its first.
      break;  // the next line begins here
    } else {
      current_.assign(line);
      currentLine = number_ + 1;
    }
    // Without a final line end this is one past the size, which the loop's test also takes as the
    // end.
    at_ = end + 1;
    ++number_;
  }
  if (current_.empty()) return false;
  out = ParseLine(current_, currentLine);
  return true;
}

std::vector<Property> ReadContentLines(std::string_view bytes) {
  std::vector<Property> out;
  ContentLines lines(bytes);
  Property p;
  while (lines.Next(p)) out.push_back(std::move(p));
  return out;
}

std::string UnescapeText(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone backslash at the very end is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char c = value[++i];
    out += c == 'n' || c == 'N' ? '\n' : c;
  }
  return out;
}

// The parts are views into `value`, still escaped, and must not outlive its bytes. Empty parts are
// kept: "a,,b" gives three, and an empty value gives one.
std::vector<std::string_view> SplitList(std::string_view value) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= value.size(); ++i) {
    if (i < value.size() && value[i] == '\\') {
      // Steps over the escaped character, so the comma in "a\,b" does not split.
      ++i;
      continue;
    }
    if (i < value.size() && value[i] != ',') continue;
    parts.push_back(value.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace mirt::ical
