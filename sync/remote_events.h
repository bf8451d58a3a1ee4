// The events of one calendar collection on the server: what changed since the last sync
// (by sync-collection where the collection offers it, otherwise every href with its ETag,
// skipped whole when the getctag is the one of the last sync), their bodies by
// calendar-multiget, and the writes: PUT with If-Match or If-None-Match: *, DELETE with
// If-Match.
#ifndef MIRT_SYNC_REMOTE_EVENTS_H
#define MIRT_SYNC_REMOTE_EVENTS_H

#include <string>
#include <vector>

#include "sync/dav_client.h"

namespace mirt::sync {

struct RemoteItem {
  std::string href;  // the path on the server, as NormalPath gives it
  std::string etag;
  bool hasBody = false;  // the server gave its calendar data with the listing
  std::string body;
};

struct RemoteChanges {
  bool unchanged = false;  // the collection's tag is the last sync's: nothing to read
  bool complete = false;   // `items` lists the whole collection (others are gone)
  std::vector<RemoteItem> items;       // changed (or, complete, every) event
  std::vector<std::string> removed;    // hrefs gone since the token
  std::string syncToken, ctag;         // the collection's now
};

// The changes since `syncToken` / `ctag` (both "" on a first sync). With `withBodies` the
// sync-collection report asks for the calendar data too, which saves the multigets where
// the server gives it; an answer too large that way is asked for again without.
bool ListChanges(DavClient& client, const Url& collection, const std::string& syncToken,
                 const std::string& ctag, RemoteChanges& changes, std::string& problem,
                 bool withBodies = false);

struct RemoteEvent {
  std::string href, etag;
  std::string body;  // the calendar data
};

// The bodies of the hrefs; an href the server no longer has is left out.
bool FetchEvents(DavClient& client, const Url& collection, const std::vector<std::string>& hrefs,
                 std::vector<RemoteEvent>& events, std::string& problem);

enum class WriteResult { Done, PreconditionFailed, Failed };

struct WriteAnswer {
  WriteResult result = WriteResult::Failed;
  std::string etag;     // the new ETag, when the server gave one
  std::string problem;
};

// PUT of an event: with If-Match when `etag` is given, else If-None-Match: * (a new one).
WriteAnswer PutEvent(DavClient& client, const std::string& href, const std::string& etag,
                     const std::string& body);
// DELETE with If-Match; an href already gone counts as done.
WriteAnswer DeleteEvent(DavClient& client, const std::string& href, const std::string& etag);

}  // namespace mirt::sync

#endif
