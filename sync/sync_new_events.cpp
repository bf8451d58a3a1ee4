// What is new on either side since the last sync: the server's new events written
// here, the new local lines sent as new events.
#include "sync/sync_steps.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace mirt::sync {

using ical::PlannedEntry;

namespace {

constexpr int kNewHrefTries = 8;

}  // namespace

void SyncRun::TakeNewEvents() {
  // In the order of their days, all-day ones before timed ones, timed ones by their time
  // (the line starts with it), so that a day's new lines stand as a list shows them.
  std::vector<std::pair<const std::string*, const IncomingEvent*>> arrived;
  for (const auto& [href, in] : incoming_)
    if (!known_.count(href) && !IsBirthdayUid(in.uid)) arrived.push_back({&href, &in});
  auto order = [](const IncomingEvent& in) {
    if (in.entries.empty()) return std::make_tuple(BlockKey(), false, std::string());
    const PlannedEntry& e = in.entries.front();
    const bool timed = e.text.size() > 5 && e.text[2] == ':' && e.text[0] >= '0' && e.text[0] <= '9';
    return std::make_tuple(KeyOf(e), timed, e.text);
  };
  std::stable_sort(arrived.begin(), arrived.end(),
                   [&order](const auto& a, const auto& b) { return order(*a.second) < order(*b.second); });
  // The new lines by block and text, each list in the order of newLines_.
  std::map<std::pair<BlockKey, std::string>, std::vector<std::size_t>> waiting;
  for (std::size_t i = newLines_.size(); i-- > 0;)
    if (!newLines_[i].taken) waiting[{newLines_[i].key, newLines_[i].text}].push_back(i);
  for (const auto& [hrefOf, inOf] : arrived) {
    const std::string& href = *hrefOf;
    const IncomingEvent& in = *inOf;
    Outcome out;
    out.event = {href, remote_[href], in.uid, in.single, in.repeats, Synced(in.entries)};
    bool wrote = false;
    for (const PlannedEntry& entry : in.entries) {
      const BlockKey key = KeyOf(entry);
      const auto there = waiting.find({key, entry.text});
      if (there != waiting.end() && !there->second.empty()) {  // the first one not yet taken
        newLines_[there->second.back()].taken = true;
        there->second.pop_back();
        continue;
      }
      std::string problem;
      const std::vector<std::string>* lines = blocks_.Lines(key, problem);
      if (lines == nullptr) {
        Problem(problem);
        continue;
      }
      // A line of another family that the user already has (the same import before).
      bool already = false;
      if (key.family != FAMILY_ONE_OFF)
        for (const std::string& l : *lines) already = already || l == entry.text;
      if (already) continue;
      blocks_.Add(key, entry.text);
      out.files.insert(blocks_.FileOf(key));
      Change("received", key, entry.text);
      wrote = true;
    }
    if (wrote) ++summary_.received;
    outcomes_.push_back(std::move(out));
  }
}

void SyncRun::SendNewLines() {
  std::set<std::string> hrefs;
  for (const auto& [href, etag] : remote_) hrefs.insert(href);
  for (const SyncedEvent& e : state_.events) hrefs.insert(e.href);
  std::string base = NormalPath(request_.collection.path) + '/';
  std::vector<NewLine> lines;
  for (const NewLine& l : newLines_)
    if (!l.taken) lines.push_back(l);
  lines.insert(lines.end(), conflictLines_.begin(), conflictLines_.end());
  for (const NewLine& line : lines) {
    Change("sent", line.key, line.text);
    ++summary_.sent;
    if (request_.dryRun) continue;
    const std::string stem = UidStem(line.key, line.index);
    bool sent = false;
    std::string problem;
    for (int attempt = 0; attempt < kNewHrefTries && !sent; ++attempt) {
      const std::string uid = stem + (attempt == 0 ? "" : "-" + std::to_string(attempt + 1)) + "@mirt95";
      const std::string href = base + HrefName(uid);
      if (hrefs.count(href)) continue;
      hrefs.insert(href);
      const WriteAnswer answer = PutEvent(client_, href, "", BodyFor(uid, line.key, line.text));
      if (answer.result == WriteResult::PreconditionFailed) continue;  // taken: another name
      if (answer.result == WriteResult::Failed) {
        problem = answer.problem;
        break;
      }
      wroteServer_ = true;
      remote_[href] = answer.etag;
      Outcome out;
      out.event = {href, answer.etag, uid, true, line.key.family != FAMILY_ONE_OFF,
                   {SyncedLine{{line.key.family, line.key.year, line.key.month, line.key.number, line.text}}}};
      if (line.added) out.files.insert(blocks_.FileOf(line.key));
      outcomes_.push_back(std::move(out));
      sent = true;
    }
    if (!sent) {
      --summary_.sent;
      Problem("a line of " + DayText(line.key) + " could not be sent: " +
              (problem.empty() ? "no free name on the server" : problem));
    }
  }
}

}  // namespace mirt::sync
