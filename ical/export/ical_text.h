// iCalendar content lines: TEXT values escaped, lines folded at 75 octets without splitting
// a UTF-8 character, each ended by CR LF.
#ifndef MIRT_ICAL_EXPORT_ICAL_TEXT_H
#define MIRT_ICAL_EXPORT_ICAL_TEXT_H

#include <string>
#include <string_view>

namespace mirt::ical {

inline constexpr std::size_t kFoldOctets = 75;

// Appends a UTF-8 text as a TEXT value: backslash, semicolon and comma escaped, CR LF, CR
// and LF as "\n". Other control characters but the tab become U+FFFD, counted in
// `replaced`.
void AppendIcalText(std::string& out, std::string_view utf8, int& replaced);

// Appends a content line folded to lines of at most 75 octets (continuations start with a
// space), each ended by CR LF.
void AppendContentLine(std::string& out, std::string_view line);

}  // namespace mirt::ical

#endif
