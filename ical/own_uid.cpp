// Reading the export's UIDs: "<kind>-<fields>-<place>@mirt95", as ical/export writes them.
#include "ical/own_uid.h"

#include <vector>


namespace mirt::ical {

namespace {

// The digits of `text` as a number, when it is 1..9 digits and nothing else.
bool Number(std::string_view text, int& value) {
  // Nine digits at most keep the value within an int: 999999999 fits. An empty field is refused,
  // so a missing number never reads as 0.
  if (text.empty() || text.size() > 9) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Empty fields are kept, and even an empty text gives one field, so f[0] in ReadOwnUid exists.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t at = 0;;) {
    const std::size_t dash = text.find('-', at);
    out.push_back(text.substr(at, dash == std::string_view::npos ? dash : dash - at));
    if (dash == std::string_view::npos) return out;
    at = dash + 1;
  }
}

// "MMDD" or "YYYYMM" split in two.
bool Pair(std::string_view text, std::size_t firstDigits, int& first, int& second) {
  // The size test leaves at least one digit for `second`. "0315" with firstDigits 2 gives 3 and
  // 15.
  return text.size() > firstDigits && Number(text.substr(0, firstDigits), first) &&
         Number(text.substr(firstDigits), second);
}

}  // namespace

OwnUid ReadOwnUid(std::string_view uid) {
  OwnUid own;
  const std::string_view domain = kUidDomain;
  // The UID must be longer than the domain, or the subtraction in substr would wrap around.
  if (uid.size() <= domain.size() || uid.substr(uid.size() - domain.size()) != domain) return own;
  const std::vector<std::string_view> f = Fields(uid.substr(0, uid.size() - domain.size()));
  const std::string_view kind = f[0];
  // A fact is told by its kind and the length of its second field; the eight characters are not
  // parsed, as only the kind is handed on.
  for (std::string_view fact : {"holiday", "day", "dayoff", "term", "zassetsu", "moon"}) {
    if (kind == fact && f.size() == 2 && f[1].size() == 8) {
      own.kind = OwnUidKind::Fact;
      return own;
    }
  }
  bool read = false;
  // "once-20240315-2@mirt95" gives year 2024, month 3, number 15 and, further down, place 2.
  if (kind == "once" && f.size() == 3 && f[1].size() == 8) {
    own.family = FAMILY_ONE_OFF;
    read = Number(f[1].substr(0, 4), own.year) && Pair(f[1].substr(4), 2, own.month, own.number);
  } else if (kind == "yearly" && f.size() == 3 && f[1].size() == 4) {
    own.family = FAMILY_YEARLY;
    read = Pair(f[1], 2, own.month, own.number);
  } else if ((kind == "monthly" || kind == "weekly") && f.size() == 3) {
    own.family = kind == "monthly" ? FAMILY_MONTHLY : FAMILY_WEEKLY;
    read = Number(f[1], own.number);
  } else if ((kind == "later" || kind == "earlier") && f.size() == 4 && f[2].size() == 6) {
    // The moved kinds carry one field more, so their place is f[3]: "later-5-202403-1" is number
    // 5, March 2024, place 1.
    own.family = kind == "later" ? FAMILY_MOVED_LATER : FAMILY_MOVED_EARLIER;
    read = Number(f[1], own.number) && Pair(f[2], 4, own.year, own.month);
  } else if (kind == "birthday" && (f.size() == 3 || f.size() == 4) && f[1].size() == 4) {
    own.family = FAMILY_BIRTHDAY;
    read = Pair(f[1], 2, own.month, own.number);
  }
  // `read` is tested first because only a branch that checked the field count sets it, which makes
  // the index valid. Until this passes, kind stays None even if other members are already filled.
  if (read && Number(f[own.family == FAMILY_MOVED_LATER || own.family == FAMILY_MOVED_EARLIER ? 3 : 2],
                     own.place) &&
      own.place > 0)
    own.kind = OwnUidKind::Entry;
  return own;
}

bool OwnEntries::Stands(const OwnUid& own) {
  const std::string name = FamilyFileName(path_, own.family, own.year, own.month);
  if (name.empty()) return false;
  auto found = files_.find(name);
  if (found == files_.end()) {
    File file;
    std::string reason;
    // A failed read is stored as empty bytes, so later UIDs naming that file get their answer
    // without another read.
    if (!store_.Read(name, file.bytes, reason)) file.bytes.clear();
    file.spans = SpanDayBlocks(file.bytes);
    found = files_.emplace(name, std::move(file)).first;
  }
  const std::string& bytes = found->second.bytes;
  const BlockSpans& spans = found->second.spans;
  if (bytes.empty()) return false;
  if (own.family == FAMILY_BIRTHDAY)
    return static_cast<int>(SelectBirthdayBlocks(spans, own.number).blocks.size()) >= own.place;
  const BlockSelection selection = SelectScheduleBlock(spans, own.number);
  if (selection.blocks.empty()) return false;
  // Only lines with something other than spaces and tabs count. With "a", a blank line and "b",
  // places 1 and 2 stand and place 3 does not.
  int lines = 0;
  for (const std::string& line : BlockEntryLines(bytes, spans.blocks[selection.blocks[0]]))
    lines += line.find_first_not_of(" \t") != std::string::npos ? 1 : 0;
  return lines >= own.place;
}

}  // namespace mirt::ical
