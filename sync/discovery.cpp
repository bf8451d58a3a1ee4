// Discovery: principal, home, collections.
#include "sync/discovery.h"

namespace mirt::sync {

namespace {

// Finds the calendars behind the address the user gave. DiscoverCalendars has ProbeAddress
// classify that address, and if it leads nowhere tries the well-known CalDAV path on the same
// server. Unless a probe met a calendar directly, it ends with a depth-1 listing of the home, from
// which IsCalendar picks the collections. Every PROPFIND sends this same body, so one answer can
// show a calendar, a home set or a principal.
const std::string kFindBody =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>"
    "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:calendar-home-set/>"
    "<c:supported-calendar-component-set/></d:prop></d:propfind>";

bool IsCalendar(const DavResponse& r) {
  const XmlElement* type = r.Property(kDav, "resourcetype");
  if (type == nullptr || type->Child(kCalDav, "calendar") == nullptr) return false;
  const XmlElement* set = r.Property(kCalDav, "supported-calendar-component-set");
  // A server that does not list the component types gets the benefit of the doubt. A list that is
  // given must name VEVENT, so a collection for VTODO alone is left out.
  if (set == nullptr || set->children.empty()) return true;
  for (const XmlElement& comp : set->children)
    if (comp.Is(kCalDav, "comp") && comp.Attribute("name") == "VEVENT") return true;
  return false;
}

// The href inside a property such as current-user-principal, read against the answer.
bool HrefIn(const XmlElement* property, const Url& base, const DavClient& client, Url& out) {
  // A missing property, a blank href and an address off the server all give the same false, and
  // the caller goes on to its next way.
  if (property == nullptr) return false;
  const XmlElement* href = property->Child(kDav, "href");
  if (href == nullptr) return false;
  std::string text = href->text;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) text.pop_back();
  std::size_t lead = text.find_first_not_of(" \r\n\t");
  if (lead == std::string::npos) return false;
  return ResolveHref(base, text.substr(lead), out) && client.OnServer(out);
}

// The response of a depth-0 answer about `url`, or its first.
const DavResponse* Self(const std::vector<DavResponse>& responses, const Url& url) {
  // Paths are compared in normal form. If none matches, the first response stands in; null comes
  // back only for an empty list. The pointer leads into responses.
  for (const DavResponse& r : responses)
    if (NormalPath(r.url.path) == NormalPath(url.path)) return &r;
  return responses.empty() ? nullptr : &responses.front();
}

// Nothing lets the search go on elsewhere; Failed from the start address ends it with the problem
// text.
enum class Probe { Calendar, Home, Nothing, Failed };

// What one address is: a calendar (found gets it), or the way to a home (home gets it).
Probe ProbeAddress(DavClient& client, const Url& at, std::vector<CalendarCollection>& found,
                   Url& home, std::string& problem) {
  std::vector<DavResponse> responses;
  DavAnswer answer;
  if (!client.Multistatus("PROPFIND", at, 0, kFindBody, responses, answer)) {
    problem = answer.problem;
    const int status = answer.http.status;
    // Not found or not a WebDAV resource: another address may still name the calendars.
    return status == 404 || status == 405 || status == 501 ? Probe::Nothing : Probe::Failed;
  }
  // Uses the address after redirects, since that is the one the response describes.
  const DavResponse* self = Self(responses, answer.url);
  if (self == nullptr) return Probe::Nothing;
  if (IsCalendar(*self)) {
    const XmlElement* name = self->Property(kDav, "displayname");
    found = {{self->url, name == nullptr ? "" : name->text}};
    return Probe::Calendar;
  }
  if (HrefIn(self->Property(kCalDav, "calendar-home-set"), answer.url, client, home))
    return Probe::Home;
  Url principal;
  if (!HrefIn(self->Property(kDav, "current-user-principal"), answer.url, client, principal))
    return Probe::Nothing;
  DavAnswer second;
  // A failure of this second request is not reported: the principal itself then serves as the
  // home.
  if (client.Multistatus("PROPFIND", principal, 0, kFindBody, responses, second)) {
    const DavResponse* p = Self(responses, second.url);
    if (p != nullptr && HrefIn(p->Property(kCalDav, "calendar-home-set"), second.url, client, home))
      return Probe::Home;
  }
  home = principal;  // a principal without a home set often holds its calendars itself
  return Probe::Home;
}

}  // namespace

bool DiscoverCalendars(DavClient& client, const Url& start, std::vector<CalendarCollection>& found,
                       std::string& problem) {
  Url home;
  Probe probe = ProbeAddress(client, start, found, home, problem);
  if (probe == Probe::Calendar) return true;
  if (probe == Probe::Failed) return false;
  if (probe == Probe::Nothing) {
    Url wellKnown = start;
    wellKnown.path = "/.well-known/caldav";
    // Keeps the text of a failed well-known probe away from the caller. Even Failed only leads
    // back to the start address here.
    std::string second;
    probe = ProbeAddress(client, wellKnown, found, home, second);
    if (probe == Probe::Calendar) return true;
    if (probe != Probe::Home) home = start;  // perhaps a home itself
  }
  std::vector<DavResponse> responses;
  DavAnswer answer;
  // Depth 1 covers the home and its direct members. The home's own response is dropped below
  // unless it is a calendar too.
  if (!client.Multistatus("PROPFIND", home, 1, kFindBody, responses, answer)) {
    problem = answer.problem;
    return false;
  }
  found.clear();
  for (const DavResponse& r : responses) {
    if (!IsCalendar(r)) continue;
    const XmlElement* name = r.Property(kDav, "displayname");
    found.push_back({r.url, name == nullptr ? "" : name->text});
  }
  // An answer without any calendar counts as failure, so true always comes with at least one
  // collection.
  if (found.empty()) {
    problem = "the server names no calendar at " + start.Text();
    return false;
  }
  return true;
}

}  // namespace mirt::sync
