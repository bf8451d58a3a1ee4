// The birthdays sent as yearly events, one way.
#include "sync/sync_steps.h"

#include <string>
#include <vector>

namespace mirt::sync {

// Brings the server's birthday events in line with the local persons. The persons read here stay
// in persons_, so this has to run before SyncBirthdays, which pairs them with the events of the
// last state and sends or deletes what is left over. SendBirthday leaves the event it sent in
// sentBirthday_, to be copied to the outcomes before the next send replaces it. Both methods look
// hrefs up in remote_ and update it after a write, so it keeps matching the server.
bool SyncRun::ReadBirthdayFiles() {
  std::string problem;
  if (!request_.birthdays || ReadBirthdays(path_, store_, persons_, problem)) return true;
  Problem(problem);
  return false;
}

// Works in three passes: exact matches by UID and name, then the leftover events by UID alone,
// then persons without an event. The first pass must finish before the second, or a renamed event
// could take a person whose own event comes later.
void SyncRun::SyncBirthdays() {
  const std::vector<LocalBirthday>& persons = persons_;
  std::vector<bool> taken(persons.size(), false);
  std::vector<std::size_t> unmatched;
  for (std::size_t e = 0; e < state_.events.size(); ++e) {
    const SyncedEvent& old = state_.events[e];
    if (!IsBirthdayUid(old.uid)) continue;
    bool found = false;
    for (std::size_t p = 0; p < persons.size() && !found && !old.lines.empty(); ++p) {
      if (taken[p] || BirthdayUid(persons[p]) != old.uid || persons[p].name != old.lines[0].text) continue;
      taken[p] = found = true;
      SyncedEvent now = old;
      if (remote_.count(old.href)) {
        // Nothing is sent for an unchanged person; just the server's present ETag is taken over.
        now.etag = remote_[old.href];
        outcomes_.push_back({now, old, {}});
      } else if (SendBirthday(persons[p], old.href, "")) {  // deleted on the server
        outcomes_.push_back({sentBirthday_, old, {}});
      }
    }
    if (!found) unmatched.push_back(e);
  }
  // The same place of a day with another name: the person was renamed.
  for (std::size_t e : unmatched) {
    const SyncedEvent& old = state_.events[e];
    bool sent = false;
    for (std::size_t p = 0; p < persons.size() && !sent; ++p) {
      if (taken[p] || BirthdayUid(persons[p]) != old.uid) continue;
      taken[p] = sent = true;
      if (SendBirthday(persons[p], old.href, remote_.count(old.href) ? remote_[old.href] : ""))
        outcomes_.push_back({sentBirthday_, old, {}});
      else if (!request_.dryRun)
        outcomes_.push_back({old, old, {}});
    }
    if (sent) continue;
    // Month and day are given as 0 because the old event may have no lines; DayText then writes
    // plain "birthday".
    Change("deleted on the server (a birthday)", {FAMILY_BIRTHDAY, 0, 0, 0},
           old.lines.empty() ? old.uid : old.lines[0].text);
    // Counted before the request so that a dry run reports it too, and taken back below if the
    // deletion fails.
    ++summary_.deleted;
    if (request_.dryRun) continue;
    const WriteAnswer answer = DeleteEvent(client_, old.href, remote_.count(old.href) ? remote_[old.href] : "");
    if (answer.result != WriteResult::Done) {
      --summary_.deleted;
      Problem("the birthday " + old.uid + " could not be deleted: " +
              (answer.problem.empty() ? "it changed on the server" : answer.problem));
      outcomes_.push_back({old, old, {}});
      continue;
    }
    wroteServer_ = true;
    // A stale entry would make a later send to this href ask for the ETag of an event that no
    // longer exists.
    remote_.erase(old.href);
  }
  const std::string base = NormalPath(request_.collection.path) + '/';
  for (std::size_t p = 0; p < persons.size(); ++p) {
    if (taken[p]) continue;
    const std::string href = base + HrefName(BirthdayUid(persons[p]));
    // On the server already (sent by a sync cut off before its state): written over.
    if (SendBirthday(persons[p], href, remote_.count(href) ? remote_[href] : ""))
      outcomes_.push_back({sentBirthday_, std::nullopt, {}});
  }
}

// True means the server has the birthday and sentBirthday_ is filled. False covers both a dry run
// and a failed write, so callers must not read sentBirthday_ then.
bool SyncRun::SendBirthday(const LocalBirthday& b, const std::string& href, const std::string& etag) {
  SyncedLine line;
  line.family = FAMILY_BIRTHDAY;
  line.month = b.month;
  line.number = b.day;
  line.text = b.name;
  Change("sent (a birthday)", {FAMILY_BIRTHDAY, 0, b.month, b.day}, b.name);
  ++summary_.sent;
  if (request_.dryRun) return false;
  const WriteAnswer answer = PutEvent(client_, href, etag, BirthdayBodyOf(b, request_.stamp));
  if (answer.result != WriteResult::Done) {
    --summary_.sent;
    Problem("the birthday " + BirthdayUid(b) + " could not be sent: " +
            (answer.problem.empty() ? "it changed on the server" : answer.problem));
    return false;
  }
  wroteServer_ = true;
  remote_[href] = answer.etag;
  sentBirthday_ = {href, answer.etag, BirthdayUid(b), false, true, {line}};
  return true;
}

}  // namespace mirt::sync
