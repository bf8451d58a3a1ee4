// The names a sync gives: the days in its summary, the UIDs and hrefs of the lines it sends.
#include "sync/sync_steps.h"

#include <string>
#include <vector>

namespace mirt::sync {

using ical::PlannedEntry;

// Turns block keys, planned entries and UIDs into the texts and records the sync steps use,
// without touching the run's state. DayText words a key for people, while UidStem words it for
// identifiers, and HrefName makes a UID fit for a path. They rely on keys as KeyOf builds them,
// where the parts a family does not use are 0.
std::string DayText(const BlockKey& key) {
  std::string out;
  // Writes the last two decimal digits, so 7 becomes "07".
  auto two = [&out](int v) { out += static_cast<char>('0' + v / 10 % 10), out += static_cast<char>('0' + v % 10); };
  switch (key.family) {
    case FAMILY_ONE_OFF:
      out = std::to_string(key.year) + '-';
      two(key.month);
      out += '-';
      two(key.number);
      return out;
    case FAMILY_YEARLY:
      out = "every year ";
      two(key.month);
      out += '-';
      two(key.number);
      return out;
    case FAMILY_MONTHLY: return "every month on " + std::to_string(key.number);
    case FAMILY_WEEKLY: return "every week on weekday " + std::to_string(key.number);
    case FAMILY_BIRTHDAY:
      if (key.month == 0) return "birthday";
      out = "birthday ";
      two(key.month);
      out += '-';
      two(key.number);
      return out;
    default: return "day " + std::to_string(key.number);
  }
}

std::vector<SyncedLine> Synced(const std::vector<PlannedEntry>& entries) {
  std::vector<SyncedLine> out;
  for (const PlannedEntry& e : entries) out.push_back(SyncedLine{e});
  return out;
}

// Works byte by byte: "a/b" gives "a_b.ics", and a character of three bytes becomes three
// underscores.
std::string HrefName(const std::string& uid) {
  std::string out;
  for (char c : uid) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '@';
    out += keep ? c : '_';
  }
  return out + ".ics";
}

// A date that happens once can always be sent; a repeating day depends on RepeatsExactly for its
// month and number.
bool Sendable(const BlockKey& key) {
  return key.family == FAMILY_ONE_OFF || RepeatsExactly(key.family, key.month, key.number);
}

// Index 0 of the yearly block of 3 May gives "yearly-0503-1"; index 1 of 3 May 2024 gives
// "once-20240503-2". Month and day are padded to two digits so that they cannot run together.
std::string UidStem(const BlockKey& key, std::size_t index) {
  std::string stem;
  auto two = [&stem](int v) { stem += static_cast<char>('0' + v / 10 % 10), stem += static_cast<char>('0' + v % 10); };
  switch (key.family) {
    case FAMILY_YEARLY:
      stem = "yearly-";
      two(key.month);
      two(key.number);
      break;
    case FAMILY_MONTHLY: stem = "monthly-" + std::to_string(key.number); break;
    case FAMILY_WEEKLY: stem = "weekly-" + std::to_string(key.number); break;
    default:
      stem = "once-" + std::to_string(key.year);
      two(key.month);
      two(key.number);
  }
  return stem + '-' + std::to_string(index + 1);
}

}  // namespace mirt::sync
