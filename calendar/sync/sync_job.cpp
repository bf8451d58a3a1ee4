// The worker's sync: transport, collection, engine.
#include "calendar/sync/sync_job.h"

#include <functional>
#include <vector>

#include "family/slot_text.h"
#include "family/win32/family_file_store.h"
#include "family/win32/family_mutex.h"
#include "ical/export/ics_writer.h"
#include "resources/text_ids.h"
#include "sync/discovery.h"
#include "sync/sync_state.h"
#include "sync/win32/password_file.h"
#include "sync/win32/winhttp_transport.h"

namespace mirt {

namespace {

// Refuses every request once the calendar closes.
class StoppableTransport : public sync::HttpTransport {
 public:
  // Keeps references only, so the inner transport and the flag must outlive it; RunSyncJob
  // declares it after the WinHTTP transport for that reason.
  StoppableTransport(sync::HttpTransport& inner, const std::atomic<bool>& stop) : inner_(inner), stop_(stop) {}
  sync::HttpResponse Send(const sync::HttpRequest& request) override {
    // The flag is looked at once per request: one already inside inner_.Send runs to its own end,
    // and the next one is refused.
    if (!stop_) return inner_.Send(request);
    sync::HttpResponse refused;
    refused.failure = "the calendar closes";
    return refused;
  }

 private:
  sync::HttpTransport& inner_;
  const std::atomic<bool>& stop_;
};

// `end` keeps its default, Failed, so this is only for ends before the engine has run.
SyncResult Failure(int text, std::string problem) {
  SyncResult r;
  r.problemText = text;
  r.problem = std::move(problem);
  return r;
}

// The collection the folder synced with last time, from its state file; "" without one.
std::string LastCollection(const PathSection& path) {
  std::string bytes, reason;
  sync::SyncState state;
  // A state file that is missing and one that can't be parsed both give "", which ChooseCollection
  // takes as no earlier collection.
  if (!FamilyFileStore().Read(sync::SyncStateFileName(path), bytes, reason) ||
      !sync::ReadSyncState(bytes, state, reason))
    return "";
  return state.collection;
}

// The collection to sync with: the one chosen in the settings, the one found before, the
// server's only one, or among several the one the folder synced with last time.
bool ChooseCollection(const SyncJob& job, sync::DavClient& client, const sync::Url& server,
                      sync::Url& collection, SyncResult& failure) {
  // The address from the settings wins over the one remembered from an earlier sync.
  const std::string& known = !job.settings.calendar.empty() ? job.settings.calendar : job.collection;
  if (!known.empty()) {
    // A known address must parse and lie on the configured server. If it doesn't, the sync fails
    // here without a search; OnSyncDone then forgets a remembered address, so the retry searches
    // again.
    if (sync::ParseUrl(known, collection) && client.OnServer(collection)) return true;
    failure = Failure(IDS_SYNC_BAD_ADDRESS, known);
    return false;
  }
  std::vector<sync::CalendarCollection> found;
  std::string problem;
  if (!sync::DiscoverCalendars(client, server, found, problem)) {
    // Text 0 makes the status bar show the problem's own words with no string table text before
    // them.
    failure = Failure(0, problem);
    return false;
  }
  if (found.size() == 1) {
    collection = found[0].url;
    return true;
  }
  const std::string last = LastCollection(job.path);
  // With calendars A and B found and B in the state file, B is taken. If the state file names
  // neither, the user has to choose one in the settings.
  for (const sync::CalendarCollection& c : found)
    if (!last.empty() && c.url.Text() == last) {
      collection = c.url;
      return true;
    }
  failure = Failure(IDS_SYNC_SEVERAL_CALENDARS, "");
  return false;
}

bool ReadPassword(const SyncJob& job, std::string& password, SyncResult& failure) {
  // Without a user the password file isn't touched and the password stays empty.
  if (job.settings.user.empty()) return true;
  const std::string file = std::string(SlotText(job.path.programDir)) + "\\" + sync::kSyncPasswordFileName;
  const sync::PasswordFileOutcome got = sync::ReadPasswordFile(file, password);
  // No file: no password; a server that wants one says so.
  if (got.result == sync::PasswordFileResult::Done || got.result == sync::PasswordFileResult::Unreadable)
    return true;
  password.clear();
  failure = Failure(IDS_SYNC_PASSWORD_UNREADABLE, file);
  return false;
}

}  // namespace

SyncResult RunSyncJob(const SyncJob& job, const std::atomic<bool>& stop, std::atomic<int>& writing) {
  sync::Url server;
  if (!sync::ParseUrl(job.settings.url, server)) return Failure(IDS_SYNC_BAD_ADDRESS, job.settings.url);
  SyncResult result;
  std::string password;
  if (!ReadPassword(job, password, result)) return result;
  sync::WinHttpTransport winhttp({job.settings.user, password});
  // Overwrites this function's own copy, which nothing below needs; it has to come after the
  // transport was given the password.
  password.assign(password.size(), '\0');
  StoppableTransport transport(winhttp, stop);
  sync::DavClient client(transport, server);
  sync::Url collection;
  if (!ChooseCollection(job, client, server, collection, result)) return result;

  const sync::SyncRequest request{collection, job.firstDay, job.lastDay, false, ical::StampNow(),
                                  job.settings.birthdays};
  // The count goes up before the lock is asked for, so it also covers the wait for the lock.
  // WaitForSyncEnd reads it at the close and gives the worker up to 30 seconds more while it is
  // above zero.
  const ical::UnderFileLock underLock = [&writing](const std::function<void()>& change) {
    ++writing;
    const bool done = RunUnderFamilyFileLock(change);
    --writing;
    return done;
  };
  result.summary = sync::RunSync(client, request, job.path, FamilyFileStore(), underLock, job.words);
  result.collection = collection.Text();
  // Only the first problem reaches the status bar, even when several writes failed.
  if (!result.summary.problems.empty()) result.problem = result.summary.problems.front();
  // No problems gives Done. Two failed writes in a run that had started give Partly, which
  // OnSyncDone plans like a success, at the normal interval. A problem before the start gives
  // Failed, and the retry delays apply.
  result.end = result.summary.problems.empty() ? SyncEnd::Done
               : result.summary.started        ? SyncEnd::Partly
                                               : SyncEnd::Failed;
  return result;
}

}  // namespace mirt
