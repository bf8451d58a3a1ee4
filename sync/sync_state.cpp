// Reading and writing the sync state file.
#include "sync/sync_state.h"

#include "engine/base/paths.h"
#include "family/slot_text.h"

namespace mirt::sync {

namespace {

// The first `count` tab-split fields, the rest of the line as the last; false when the
// line has fewer.
bool SplitFields(std::string_view line, std::size_t count, std::vector<std::string_view>& fields) {
  fields.clear();
  // The loop cuts count - 1 fields. With count 7 it takes six, and the seventh keeps the rest,
  // tabs included, which is how an entry's text survives. The fields are views into the caller's
  // bytes.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    fields.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  fields.push_back(line);
  return true;
}

bool Number(std::string_view text, int low, int high, int& value) {
  // Five digits at most keep the value within 99999, so the sum cannot overflow an int. A sign is
  // refused, so the caller has to test for "-1" itself.
  if (text.empty() || text.size() > 5) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= low && value <= high;
}

// A field of the file holds no tab and no line end.
std::string Field(std::string_view text) {
  // A tab or line end inside a value would shift the later fields or start a false record, so each
  // becomes one space: "a<tab>b" is stored as "a b".
  std::string out(text);
  for (char& c : out)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

// Parses into a local state that is moved out only at the end, so a bad line leaves the caller's
// `state` untouched.
bool ReadSyncState(std::string_view bytes, SyncState& state, std::string& problem) {
  SyncState read;
  std::vector<std::string_view> f;
  int lineNumber = 0;
  bool headed = false;
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // Without a final line end, `end` is npos: the line is all that remains, and the bytes are
    // used up.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    // Blank lines are skipped after being counted, so the number in a problem is the line's place
    // in the file.
    if (line.empty()) continue;
    const std::string_view kind = line.substr(0, line.find('\t'));
    bool ok = true;
    if (!headed) {
      // The first line that is not blank must match exactly; a different version number fails
      // here, before any record is read.
      ok = line == "MIRTSYNC\t1";
      headed = ok;
    } else if (kind == "collection" || kind == "token" || kind == "ctag") {
      ok = SplitFields(line, 2, f);
      if (ok) (kind == "collection" ? read.collection : kind == "token" ? read.syncToken : read.ctag) = f[1];
    } else if (kind == "event") {
      // Only the href must be non-empty; an empty ETag or UID is accepted.
      ok = SplitFields(line, 5, f) && !f[1].empty() &&
           (f[4] == "single" || f[4] == "many" || f[4] == "repeating");
      if (ok)
        read.events.push_back({std::string(f[1]), std::string(f[2]), std::string(f[3]),
                               f[4] == "single", f[4] == "repeating", {}});
    } else if (kind == "line") {
      SyncedLine e;
      int family = 0;
      // A line belongs to the event read last, so one that comes before any event is refused. For
      // "-1" Number is not called, and the position keeps its default of -1.
      ok = !read.events.empty() && SplitFields(line, 7, f) && Number(f[1], 0, FAMILY_BIRTHDAY, family) &&
           Number(f[2], 0, 9999, e.year) && Number(f[3], 0, 12, e.month) && Number(f[4], 0, 31, e.number) &&
           (f[5] == "-1" || Number(f[5], 0, 99999, e.position));
      if (ok) {
        e.family = static_cast<ScheduleFamily>(family);
        e.text = f[6];
        read.events.back().lines.push_back(std::move(e));
      }
    } else {
      ok = false;
    }
    if (!ok) {
      problem = "line " + std::to_string(lineNumber) + " cannot be read";
      return false;
    }
  }
  // Reached without a header only when the bytes are empty or hold nothing but blank lines.
  if (!headed) {
    problem = "it is no sync state file";
    return false;
  }
  state = std::move(read);
  return true;
}

// Each event is written directly before its lines, since the reader ties them together by order
// alone.
std::string SyncStateText(const SyncState& state) {
  std::string out = "MIRTSYNC\t1\r\n";
  out += "collection\t" + Field(state.collection) + "\r\n";
  out += "token\t" + Field(state.syncToken) + "\r\n";
  out += "ctag\t" + Field(state.ctag) + "\r\n";
  for (const SyncedEvent& e : state.events) {
    // One word holds both flags and `single` is asked first, so an event with both set reads back
    // with `repeats` false.
    out += "event\t" + Field(e.href) + '\t' + Field(e.etag) + '\t' + Field(e.uid) + '\t' +
           (e.single ? "single" : e.repeats ? "repeating" : "many") + "\r\n";
    for (const SyncedLine& l : e.lines) {
      // A line for 2027-01-10 at position 2 gives the numbers 2027, 1, 10 and 2 after its family,
      // without leading zeros.
      out += "line\t" + std::to_string(static_cast<int>(l.family)) + '\t' + std::to_string(l.year) +
             '\t' + std::to_string(l.month) + '\t' + std::to_string(l.number) + '\t' +
             std::to_string(l.position) + '\t';
      // An entry line holds no line end; a tab in it is its own and stays.
      for (char c : l.text) out += c == '\r' || c == '\n' ? ' ' : c;
      out += "\r\n";
    }
  }
  return out;
}

std::string SyncStateFileName(const PathSection& path) {
  return JoinPath(SlotText(path.scheduleDir), kSyncStateFileName);
}

}  // namespace mirt::sync
