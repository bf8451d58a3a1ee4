// Unfolding and splitting iCalendar content lines.
#include "ical/content_line.h"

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
  // For "DTSTART;TZID=Asia/Tokyo:20240105T090000" the name ends at i = 7, the loop reads TZID, and
  // i stops on the ':' before the value.
  std::size_t i = 0;
  while (i < line.size() && IsNameChar(line[i])) ++i;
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
    // Each round reads one quoted or plain value. The parts are joined with ',', so "a","b" and
    // "a,b" both come out as a,b.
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
  // Text straight after a closing quote also ends here, since neither ';' nor ':' follows. A
  // broken property keeps its name and the parameters read so far, but no value.
  if (i >= line.size() || line[i] != ':') {
    p.broken = true;
    return p;
  }
  p.value.assign(line.substr(i + 1));
  return p;
}

}  // namespace

std::string Property::Param(std::string_view wanted) const {
  for (const auto& [name, value] : params)
    if (name == wanted) return value;
  return {};
}

std::vector<Property> ReadContentLines(std::string_view bytes) {
  // substr cuts at the end of the input, so fewer than three bytes are no problem.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<Property> out;
  std::string current;
  int currentLine = 0, number = 0;
  auto finish = [&] {
    if (!current.empty()) out.push_back(ParseLine(current, currentLine));
    current.clear();
  };
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t end = i;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    std::string_view line = bytes.substr(i, end - i);
    ++number;
    // CR LF must count as one line end, or the line numbers would run double.
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
      ++end;
    i = end + 1;
    // Skipped without finish(), so a folded line after a blank one still joins current.
    if (line.empty()) continue;
    // Only the first blank is dropped; further ones are content. Joining bytes before parsing also
    // restores a UTF-8 character that the fold cut in two.
    if ((line[0] == ' ' || line[0] == '\t') && !current.empty()) {
      current.append(line.substr(1));
      continue;
    }
    finish();
    current.assign(line);
    currentLine = number;
  }
  finish();
  return out;
}

std::string UnescapeText(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char c = value[++i];
    out += c == 'n' || c == 'N' ? '\n' : c;
  }
  return out;
}

std::vector<std::string_view> SplitList(std::string_view value) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= value.size(); ++i) {
    // The escaped character is stepped over, so "a\,b" stays one part with its backslash, ready
    // for UnescapeText.
    if (i < value.size() && value[i] == '\\') {
      ++i;
      continue;
    }
    if (i < value.size() && value[i] != ',') continue;
    // The parts are views into the caller's bytes, which must outlive them. "a,,b" gives three
    // parts, the middle one empty.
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
