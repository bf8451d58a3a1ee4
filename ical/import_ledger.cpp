// Reading and writing the ledger's lines.
#include "ical/import_ledger.h"

#include "engine/base/paths.h"
#include "family/slot_text.h"

namespace mirt::ical {

namespace {

// Decimal digits, with a leading '-' for a day before 1970.
bool Number(std::string_view text, std::int64_t& value) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  // Tested after the '-' is gone, so a lone "-" fails. Twelve digits cannot overflow 64 bits, nor
  // can they reach the value of kRepeatingDay.
  if (text.empty() || text.size() > 12) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  return true;
}

}  // namespace

std::string LedgerFileName(const PathSection& path) {
  const std::string_view dir = SlotText(path.scheduleDir);
  return dir.empty() ? std::string() : JoinPath(dir, kLedgerName);
}

// An empty UID does not fit either. ReadLedger puts the first field to the same test.
bool FitsLedger(std::string_view uid) {
  return !uid.empty() && uid.find_first_of("\t\r\n") == std::string_view::npos;
}

std::vector<LedgerLine> ReadLedger(std::string_view bytes) {
  std::vector<LedgerLine> out;
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    // Without a final LF `end` is npos, and the rest of the bytes is the last line.
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view f[6];
    std::size_t count = 0;
    // Only the first five tabs split the line; what follows is the text, so tabs inside an entry's
    // text survive.
    for (; count < 5; ++count) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) break;
      f[count] = line.substr(0, tab);
      line.remove_prefix(tab + 1);
    }
    if (count != 5) continue;
    f[5] = line;
    LedgerLine l;
    std::int64_t number = 0;
    if (!FitsLedger(f[0]) || f[2].empty() || !Number(f[3], number) || number < 0 || number > 31)
      continue;
    // For "-" the day keeps its default, kRepeatingDay, which WriteLedger turns back into "-".
    if (f[4] != "-" && !Number(f[4], l.day)) continue;
    l.uid = f[0];
    l.recurrenceId = f[1];
    l.file = f[2];
    l.number = static_cast<int>(number);
    l.text = f[5];
    out.push_back(std::move(l));
  }
  return out;
}

std::string WriteLedger(const std::vector<LedgerLine>& lines) {
  std::string out;
  for (const LedgerLine& l : lines) {
    // Fields go out unescaped: a tab in any field before the text, or a line break in any field,
    // would make the line read back differently.
    out += l.uid + '\t' + l.recurrenceId + '\t' + l.file + '\t' + std::to_string(l.number) + '\t';
    out += l.day == kRepeatingDay ? std::string("-") : std::to_string(l.day);
    out += '\t' + l.text + "\r\n";
  }
  return out;
}

}  // namespace mirt::ical
