// iCalendar content lines as real files hold them: a UTF-8 BOM, CR LF, CR-only or LF-only
// line ends, folded lines (also across blank lines), each line split into its name, its
// parameters and its value.
#ifndef MIRT_ICAL_CONTENT_LINE_H
#define MIRT_ICAL_CONTENT_LINE_H

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirt::ical {

struct Property {
  std::string name;  // upper case
  std::vector<std::pair<std::string, std::string>> params;  // names upper case, unquoted
  std::string value;
  bool broken = false;  // no ':' after the name, or a bad parameter
  int line = 0;         // 1-based line of the file where it starts

  // The parameter's value, "" when it is missing.
  std::string Param(std::string_view name) const;
};

// The unfolded lines of the bytes one at a time, each parsed; empty lines are dropped.
class ContentLines {
 public:
  explicit ContentLines(std::string_view bytes);
  // The next line into `out`; false after the last.
  bool Next(Property& out);

 private:
  // Where the line that starts at `start` ends: its CR or LF, or the end of the bytes.
  std::size_t LineEnd(std::size_t start);

  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t nextCr_, nextLf_;  // the next CR and LF from where it was looked; npos: none
  int number_ = 0;       // lines of the file read so far
  std::string current_;  // the line being unfolded
};

// Every line of the bytes, as ContentLines gives them.
std::vector<Property> ReadContentLines(std::string_view bytes);

// A TEXT value unescaped: "\n" and "\N" a line feed, "\\", "\;", "\," the character.
std::string UnescapeText(std::string_view value);

// A value split at the commas that are not escaped.
std::vector<std::string_view> SplitList(std::string_view value);

// Names and values compare without case: a-z as A-Z, every other byte as it is.
std::string AsciiUpper(std::string_view text);

}  // namespace mirt::ical

#endif
