// Listing, fetching and writing the events of a collection.
#include "sync/remote_events.h"

#include <utility>

namespace mirt::sync {

namespace {

// Turns the needs of a sync into WebDAV and CalDAV requests and their multistatus answers into
// plain structs. ListChanges first asks for the collection's own properties, and from these picks
// the short way out, a sync report or a full ETag listing. Hrefs from a listing or a fetch go
// through NormalPath, so they can be compared with one another and used as keys. FetchEvents then
// gets bodies in batches of this size, while PutEvent and DeleteEvent tie a write to the ETag the
// caller knows. Nothing is remembered here between calls: the token and tag come in as arguments
// and go out in RemoteChanges.
constexpr std::size_t kMultigetBatch = 100;

// Must stay above the two bodies below: they are built from it when the program starts, in the
// order of definition.
const std::string kXmlHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

const std::string kCollectionBody =
    kXmlHead +
    "<d:propfind xmlns:d=\"DAV:\" xmlns:cs=\"http://calendarserver.org/ns/\"><d:prop>"
    "<cs:getctag/><d:supported-report-set/></d:prop></d:propfind>";

// The resourcetype is asked for so that ListEtags can tell a nested collection from an event.
const std::string kEtagsBody =
    kXmlHead +
    "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>";

// An empty token gives an empty sync-token element, which asks for the whole collection. The token
// is the server's own text and may hold characters XML reserves, hence the escaping.
std::string SyncBody(const std::string& token, bool withBodies) {
  return kXmlHead +
         "<d:sync-collection xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:sync-token>" +
         XmlEscape(token) + "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/>" +
         (withBodies ? "<c:calendar-data/>" : "") + "</d:prop></d:sync-collection>";
}

// Null and blank text both give "", so a caller can pass the result of Property or Child
// unchecked. The trimming takes off line breaks and indents a server puts around a value, which
// would otherwise make equal tags differ.
std::string TextOf(const XmlElement* e) {
  if (e == nullptr) return "";
  std::string t = e->text;
  const std::size_t first = t.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  t.erase(0, first);
  t.erase(t.find_last_not_of(" \t\r\n") + 1);
  return t;
}

// Walks the set's children down to report and then sync-collection; a collection that does not
// give the property is taken as not offering the report.
bool OffersSyncCollection(const DavResponse& r) {
  const XmlElement* set = r.Property(kDav, "supported-report-set");
  if (set == nullptr) return false;
  for (const XmlElement& supported : set->children) {
    const XmlElement* report = supported.Child(kDav, "report");
    if (report != nullptr && report->Child(kDav, "sync-collection") != nullptr) return true;
  }
  return false;
}

// An href of the collection's members, not the collection itself.
bool IsMember(const DavResponse& r, const std::string& collectionPath) {
  // The response's path is normalised here, so collectionPath must have been through NormalPath
  // too.
  const std::string path = NormalPath(r.url.path);
  return path != collectionPath && path.size() > collectionPath.size() &&
         path.compare(0, collectionPath.size(), collectionPath) == 0;
}

bool ListEtags(DavClient& client, const Url& collection, RemoteChanges& changes,
               std::string& problem) {
  std::vector<DavResponse> responses;
  DavAnswer answer;
  if (!client.Multistatus("PROPFIND", collection, 1, kEtagsBody, responses, answer)) {
    problem = answer.problem;
    return false;
  }
  const std::string base = NormalPath(collection.path);
  // Tells the caller that an event it knows but does not find in the items is gone; this listing
  // never fills the removed list.
  changes.complete = true;
  for (const DavResponse& r : responses) {
    if (!IsMember(r, base)) continue;
    const XmlElement* type = r.Property(kDav, "resourcetype");
    if (type != nullptr && type->Child(kDav, "collection") != nullptr) continue;
    changes.items.push_back({NormalPath(r.url.path), TextOf(r.Property(kDav, "getetag"))});
  }
  return true;
}

// InvalidToken and TooLarge are the answers ListChanges can try again after, with a changed
// request; Failed ends the listing.
enum class Report { Read, InvalidToken, TooLarge, Failed };

// One sync-collection report.
Report SyncReport(DavClient& client, const Url& collection, const std::string& token, bool withBodies,
                  RemoteChanges& changes, std::string& problem) {
  std::vector<DavResponse> responses;
  DavAnswer answer;
  if (!client.Multistatus("REPORT", collection, 0, SyncBody(token, withBodies), responses, answer)) {
    const int status = answer.http.status;
    problem = answer.problem;
    if (answer.http.tooLarge) return Report::TooLarge;
    // These statuses are blamed on the token when one was sent: a 403 with a token is
    // InvalidToken, a 403 without one is Failed, as there is nothing left to reset.
    return !token.empty() && (status == 403 || status == 409 || status == 412) ? Report::InvalidToken
                                                                                 : Report::Failed;
  }
  XmlElement root;
  std::string ignored;
  // The new token stands beside the responses under the root, not in one of them, so the body is
  // parsed once more for it. If that fails, the token stays as it was, which after ListChanges'
  // reset is empty.
  if (ReadXml(answer.http.body, root, ignored)) changes.syncToken = TextOf(root.Child(kDav, "sync-token"));
  const std::string base = NormalPath(collection.path);
  // Without a token the report covers the whole collection; with one it names just the
  // differences.
  changes.complete = token.empty();
  for (const DavResponse& r : responses) {
    if (!IsMember(r, base)) continue;
    const std::string href = NormalPath(r.url.path);
    // In a sync report a member with status 404 was deleted since the token.
    if (r.status == 404) {
      changes.removed.push_back(href);
      continue;
    }
    const XmlElement* etag = r.Property(kDav, "getetag");
    if (etag == nullptr) continue;
    RemoteItem item{href, TextOf(etag)};
    // A server may leave the calendar data out although it was asked for; hasBody then stays false
    // and the body has to be fetched.
    const XmlElement* data = withBodies ? r.Property(kCalDav, "calendar-data") : nullptr;
    if (data != nullptr) {
      item.hasBody = true;
      item.body = data->text;
    }
    changes.items.push_back(std::move(item));
  }
  return Report::Read;
}

// An ETag as the server gave it, without a weak mark's effect on If-Match (kept whole).
std::string EtagHeader(const HttpResponse& http) {
  const std::string* etag = http.Header("ETag");
  return etag == nullptr ? "" : *etag;
}

}  // namespace

bool ListChanges(DavClient& client, const Url& collection, const std::string& syncToken,
                 const std::string& ctag, RemoteChanges& changes, std::string& problem,
                 bool withBodies) {
  changes = RemoteChanges();
  std::vector<DavResponse> responses;
  DavAnswer answer;
  if (!client.Multistatus("PROPFIND", collection, 0, kCollectionBody, responses, answer)) {
    problem = answer.problem;
    return false;
  }
  // Depth 0 asks about the collection alone, so the first response is the collection's.
  const DavResponse* self = responses.empty() ? nullptr : &responses.front();
  const bool offersSync = self != nullptr && OffersSyncCollection(*self);
  changes.ctag = self == nullptr ? "" : TextOf(self->Property(kCalendarServer, "getctag"));
  // An empty tag proves nothing: a server without getctag would otherwise match the "" of a first
  // sync and its events would never be listed.
  if (!changes.ctag.empty() && changes.ctag == ctag) {
    changes.unchanged = true;
    // No report ran, so the last token is still the one to go on from.
    changes.syncToken = syncToken;
    return true;
  }
  if (offersSync) {
    std::string token = syncToken;
    // Three attempts cover the worst case: the token is refused and cleared, the full answer with
    // bodies is too large, and the third asks for the full list without bodies.
    for (int attempt = 0; attempt < 3; ++attempt) {
      const Report report = SyncReport(client, collection, token, withBodies, changes, problem);
      if (report == Report::Read) return true;
      if (report == Report::Failed) return false;
      changes.items.clear();
      changes.removed.clear();
      if (report == Report::TooLarge) {
        // Without bodies there is nothing left to cut from the request.
        if (!withBodies) return false;
        withBodies = false;  // the bodies come by multiget, in parts
      } else {
        token.clear();  // the server forgot the token: everything from the start
      }
    }
    return false;
  }
  return ListEtags(client, collection, changes, problem);
}

bool FetchEvents(DavClient& client, const Url& collection, const std::vector<std::string>& hrefs,
                 std::vector<RemoteEvent>& events, std::string& problem) {
  // 250 hrefs go out as batches of 100, 100 and 50; an empty list sends nothing and succeeds. When
  // a later batch fails, the events of the earlier ones stay in the vector.
  for (std::size_t at = 0; at < hrefs.size(); at += kMultigetBatch) {
    std::string body = kXmlHead +
                       "<c:calendar-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                       "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
    for (std::size_t i = at; i < hrefs.size() && i < at + kMultigetBatch; ++i)
      body += "<d:href>" + XmlEscape(hrefs[i]) + "</d:href>";
    body += "</c:calendar-multiget>";
    std::vector<DavResponse> responses;
    DavAnswer answer;
    if (!client.Multistatus("REPORT", collection, 1, body, responses, answer)) {
      problem = answer.problem;
      return false;
    }
    for (const DavResponse& r : responses) {
      const XmlElement* data = r.Property(kCalDav, "calendar-data");
      if (r.status == 404 || data == nullptr) continue;
      events.push_back({NormalPath(r.url.path), TextOf(r.Property(kDav, "getetag")), data->text});
    }
  }
  return true;
}

WriteAnswer PutEvent(DavClient& client, const std::string& href, const std::string& etag,
                     const std::string& body) {
  WriteAnswer out;
  Url url = client.Server();
  // An href is just a path, so the rest of the address comes from the client's server.
  url.path = href;
  std::vector<HttpHeader> headers = {{"Content-Type", "text/calendar; charset=utf-8"}};
  // Either header makes the server refuse rather than overwrite: a new event must not land on an
  // existing one, and an update must not replace a version the caller has not seen.
  headers.push_back(etag.empty() ? HttpHeader{"If-None-Match", "*"} : HttpHeader{"If-Match", etag});
  const DavAnswer answer = client.Send("PUT", url, std::move(headers), body);
  if (answer.Ok()) {
    out.result = WriteResult::Done;
    out.etag = EtagHeader(answer.http);
  } else if (answer.problem.empty() && answer.http.status == 412) {
    // The problem text stays empty, and callers word this case themselves.
    out.result = WriteResult::PreconditionFailed;
  } else {
    out.problem = AnswerProblem(answer);
  }
  return out;
}

WriteAnswer DeleteEvent(DavClient& client, const std::string& href, const std::string& etag) {
  WriteAnswer out;
  Url url = client.Server();
  url.path = href;
  std::vector<HttpHeader> headers;
  // With an empty ETag the deletion is sent without a condition.
  if (!etag.empty()) headers.push_back({"If-Match", etag});
  const DavAnswer answer = client.Send("DELETE", url, std::move(headers), "");
  if (answer.Ok() || (answer.problem.empty() && answer.http.status == 404)) {
    out.result = WriteResult::Done;
  } else if (answer.problem.empty() && answer.http.status == 412) {
    out.result = WriteResult::PreconditionFailed;
  } else {
    out.problem = AnswerProblem(answer);
  }
  return out;
}

}  // namespace mirt::sync
