// Escaping and folding of iCalendar content lines.
#include "ical/export/ical_text.h"

namespace mirt::ical {

namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void AppendIcalText(std::string& out, std::string_view utf8, int& replaced) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ';': out += "\\;"; break;
      case ',': out += "\\,"; break;
      case '\n': out += "\\n"; break;
      case '\r':
        out += "\\n";
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        break;
      case '\t': out += c; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          out += "\uFFFD";  // the replacement character, in UTF-8 like the rest
          ++replaced;
        } else {
          out += c;
        }
    }
  }
}

void AppendContentLine(std::string& out, std::string_view line) {
  std::size_t limit = kFoldOctets;
  while (line.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && IsUtf8Continuation(line[cut])) --cut;
    if (cut == 0) cut = limit;  // not UTF-8: cut where the octets run out
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    limit = kFoldOctets - 1;  // the leading space counts
  }
  const std::size_t at = out.size();
  out.resize(at + line.size() + 2);
  line.copy(out.data() + at, line.size());
  out[at + line.size()] = '\r';
  out[at + line.size() + 1] = '\n';
}

}  // namespace mirt::ical
