// The protocol rules over a scripted transport: addresses, the XML reader, redirects,
// discovery, change listing, and a sync that meets a bad answer writing nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "sync/discovery.h"
#include "sync/remote_events.h"
#include "sync/sync_run.h"
#include "sync/url.h"
#include "sync/xml_reader.h"

namespace mirt::sync {
namespace {

// Answers by "METHOD URL", each answer given once (the last one stays); every request kept.
class ScriptedTransport : public HttpTransport {
 public:
  // Calls with the same method and URL queue up in call order, so a test can script what a
  // repeated request gets first, second and so on.
  void Answer(const std::string& method, const std::string& url, int status, std::string body,
              std::vector<HttpHeader> headers = {}) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    r.headers = std::move(headers);
    AnswerWith(method, url, std::move(r));
  }
  // Takes a whole response, for cases that Answer cannot build, such as one with tooLarge and
  // failure set.
  void AnswerWith(const std::string& method, const std::string& url, HttpResponse r) {
    answers_[method + " " + url].push_back(std::move(r));
  }
  // The request is recorded before the lookup, so counts of requests include those nothing was
  // scripted for. An unscripted method and URL gets a plain 404, which the code under test sees as
  // a missing resource; the test does not fail by itself.
  HttpResponse Send(const HttpRequest& request) override {
    requests.push_back(request);
    auto found = answers_.find(request.method + " " + request.url);
    if (found == answers_.end() || found->second.empty()) {
      HttpResponse none;
      none.status = 404;
      return none;
    }
    HttpResponse r = found->second.front();
    // The last answer stays in the queue, so with A and B scripted the calls get A, B, B. The
    // redirect loop and the repeated "too large" report below depend on this.
    if (found->second.size() > 1) found->second.pop_front();
    return r;
  }
  // Kept in sending order, so tests can tell by index which step sent what.
  std::vector<HttpRequest> requests;

 private:
  std::map<std::string, std::deque<HttpResponse>> answers_;
};

// Binds the prefixes d, c and cs that the fragments in the tests use; a fragment with another
// prefix would not be readable XML. The text goes in as given, so a test can also append a
// sync-token after the responses.
std::string Multistatus(const std::string& responses) {
  return "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
         "xmlns:cs=\"http://calendarserver.org/ns/\">" +
         responses + "</d:multistatus>";
}

// Both arguments are pasted in without escaping, so they must already be valid XML. The status
// lands inside the propstat; a status on the response itself, as for a removed event, has to be
// written out by the test.
std::string Response(const std::string& href, const std::string& props, int status = 200) {
  return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop>" + props +
         "</d:prop><d:status>HTTP/1.1 " + std::to_string(status) + " X</d:status></d:propstat></d:response>";
}

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. After a
// failure the test goes on with whatever ParseUrl left in the Url.
Url At(const std::string& text) {
  Url url;
  EXPECT_TRUE(ParseUrl(text, url)) << text;
  return url;
}

TEST(UrlTest, ReadsHttpAndHttpsAddressesOnly) {
  struct Case {
    const char* text;
    bool ok;
    const char* origin;
    const char* path;
  } const cases[] = {
      {"http://127.0.0.1:5232/", true, "http://127.0.0.1:5232", "/"},
      {"HTTPS://Dav.Example.COM/cal/x/", true, "https://dav.example.com:443", "/cal/x/"},
      {"https://dav.example.com", true, "https://dav.example.com:443", "/"},
      {"http://[::1]:8080/a?b=c#frag", true, "http://::1:8080", "/a?b=c"},
      {"http://host?x", true, "http://host:80", "/?x"},
      {"ftp://host/", false, "", ""},
      {"http://user:pw@host/", false, "", ""},
      {"http:///path", false, "", ""},
      {"http://host:99999/", false, "", ""},
      {"http://host:12a/", false, "", ""},
      {"http://ho st/", false, "", ""},
      {"/relative/path", false, "", ""},
  };
  for (const Case& c : cases) {
    Url url;
    ASSERT_EQ(ParseUrl(c.text, url), c.ok) << c.text;
    // A refused address has no expected parts, so its Url is not looked at.
    if (!c.ok) continue;
    EXPECT_EQ(url.Origin(), c.origin) << c.text;
    EXPECT_EQ(url.path, c.path) << c.text;
  }
}

// The base ends in a slash, so "a.ics" lands inside /cal/home/ and "../other/" climbs one level to
// /cal/other/. An href that starts with two slashes takes its scheme from the base. Resolving
// accepts another host; refusing one is left to the callers, as the client and listing tests below
// show.
TEST(UrlTest, ReadsHrefsAgainstTheirBase) {
  const Url base = At("https://dav.example/cal/home/");
  struct Case {
    const char* href;
    const char* text;
  } const cases[] = {
      {"/cal/home/a.ics", "https://dav.example/cal/home/a.ics"},
      {"a.ics", "https://dav.example/cal/home/a.ics"},
      {"../other/", "https://dav.example/cal/other/"},
      {"https://elsewhere.example/x", "https://elsewhere.example/x"},
      {"//elsewhere.example/y", "https://elsewhere.example/y"},
  };
  for (const Case& c : cases) {
    Url out;
    ASSERT_TRUE(ResolveHref(base, c.href, out)) << c.href;
    EXPECT_EQ(out.Text(), c.text);
  }
  // NormalPath gives one spelling to paths that servers write differently, so that they compare as
  // equal: %40 becomes a plain @, a trailing slash goes, and bytes outside ASCII stay escaped with
  // upper-case hex digits.
  EXPECT_EQ(NormalPath("/cal/a%40b.ics"), "/cal/a@b.ics");
  EXPECT_EQ(NormalPath("/cal/home/"), "/cal/home");
  EXPECT_EQ(NormalPath("/cal/%e4%bc%9a"), "/cal/%E4%BC%9A");
}

// The input starts with a UTF-8 byte order mark, a declaration and a comment, which must all be
// passed over before the root. The prefix a and the default namespace are both declared on the
// root itself, so they have to be in force for its own name as well as for its children.
TEST(XmlReaderTest, ResolvesNamespacesAndReferences) {
  XmlElement root;
  std::string problem;
  ASSERT_TRUE(ReadXml("\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- c --><a:x xmlns:a=\"DAV:\" xmlns=\"urn:d\">"
                      "<a:y>1 &lt; 2 &amp; &#x4F1A;&#35;</a:y><z k='v'/><![CDATA[<raw>]]></a:x>",
                      root, problem))
      << problem;
  EXPECT_TRUE(root.Is("DAV:", "x"));
  ASSERT_EQ(root.children.size(), 2u);
  // The hexadecimal reference 4F1A becomes the three UTF-8 bytes E4 BC 9A, and the decimal
  // reference 35 becomes "#".
  EXPECT_EQ(root.children[0].text, "1 < 2 & \xE4\xBC\x9A#");
  // An element without a prefix takes the default namespace, here urn:d, and not that of its
  // parent.
  EXPECT_TRUE(root.children[1].Is("urn:d", "z"));
  EXPECT_EQ(root.children[1].Attribute("k"), "v");
  // Markup inside CDATA stays text. The root's text holds its own characters and not those of its
  // children.
  EXPECT_EQ(root.text, "<raw>");
}

TEST(XmlReaderTest, RefusesWhatItCannotReadForSure) {
  // A hundred nested elements are well formed, so it is the reader's limit on depth that must
  // refuse this one.
  std::string deep;
  for (int i = 0; i < 100; ++i) deep += "<a>";
  for (int i = 0; i < 100; ++i) deep += "</a>";
  // Besides broken nesting, the list has a document type with an entity of its own, an undeclared
  // prefix, an unknown entity, and references to code points XML does not allow: 0, and 110000 in
  // hexadecimal, one past the last Unicode code point. Two roots and bare text are refused as
  // well.
  const std::string bad[] = {
      "",
      "<a>",
      "<a></b>",
      "<a><b></a></b>",
      "<!DOCTYPE a [<!ENTITY e \"xxxxxxxx\">]><a>&e;</a>",
      "<p:a/>",
      "<a>&unknown;</a>",
      "<a>&#0;</a>",
      "<a>&#x110000;</a>",
      "<a x=1/>",
      "<a x=\"<\"/>",
      "<a/><b/>",
      "text only",
      deep,
  };
  for (const std::string& text : bad) {
    XmlElement root;
    std::string problem;
    EXPECT_FALSE(ReadXml(text, root, problem)) << text;
    EXPECT_FALSE(problem.empty());
  }
}

TEST(DavClientTest, FollowsRedirectsOnTheServerOnly) {
  ScriptedTransport t;
  t.Answer("PROPFIND", "https://dav.example/a/", 301, "", {{"Location", "/b/"}});
  t.Answer("PROPFIND", "https://dav.example/b/", 207, Multistatus(""));
  t.Answer("PROPFIND", "https://dav.example/down/", 302, "", {{"Location", "http://dav.example/x/"}});
  t.Answer("PROPFIND", "https://dav.example/away/", 302, "", {{"Location", "https://evil.example/x/"}});
  t.Answer("PROPFIND", "https://dav.example/loop/", 302, "", {{"Location", "/loop/"}});
  DavClient client(t, At("https://dav.example/"));
  std::vector<DavResponse> responses;
  DavAnswer answer;
  EXPECT_TRUE(client.Multistatus("PROPFIND", At("https://dav.example/a/"), 0, "", responses, answer));
  // The answer carries the address that replied in the end, not the one first asked.
  EXPECT_EQ(answer.url.Text(), "https://dav.example/b/");

  EXPECT_FALSE(client.Multistatus("PROPFIND", At("https://dav.example/down/"), 0, "", responses, answer));
  EXPECT_NE(answer.problem.find("https to http"), std::string::npos) << answer.problem;
  // The count before the call lets the test prove that the original request was sent and the
  // redirect target was not contacted.
  const std::size_t before = t.requests.size();
  EXPECT_FALSE(client.Multistatus("PROPFIND", At("https://dav.example/away/"), 0, "", responses, answer));
  EXPECT_NE(answer.problem.find("another server"), std::string::npos) << answer.problem;
  EXPECT_EQ(t.requests.size(), before + 1);  // nothing was sent to the other host
  EXPECT_FALSE(client.Multistatus("PROPFIND", At("https://dav.example/loop/"), 0, "", responses, answer));
  EXPECT_NE(answer.problem.find("too many redirects"), std::string::npos);
  // A search with rfind from position 0 can match at the start alone, so this is a "starts with"
  // test. It covers the requests of the four calls, the loop included.
  for (const HttpRequest& r : t.requests) EXPECT_EQ(r.url.rfind("https://dav.example/", 0), 0u) << r.url;
}

TEST(DavClientTest, RefusesAnHrefOnAnotherServer) {
  ScriptedTransport t;
  // ListChanges asks this address twice: first for the collection's tag and reports, then for the
  // etags. The two answers must therefore be scripted in this order, and the foreign href comes in
  // the second.
  t.Answer("PROPFIND", "http://dav.example/cal/", 207,
           Multistatus(Response("/cal/", "<cs:getctag>1</cs:getctag>")));
  t.Answer("PROPFIND", "http://dav.example/cal/", 207,
           Multistatus(Response("/cal/", "") + Response("http://evil.example/cal/a.ics", "<d:getetag>e</d:getetag>")));
  DavClient client(t, At("http://dav.example/"));
  RemoteChanges changes;
  std::string problem;
  // One href on another host fails the whole listing; the entry is not just skipped.
  EXPECT_FALSE(ListChanges(client, At("http://dav.example/cal/"), "", "", changes, problem));
  EXPECT_NE(problem.find("another server"), std::string::npos) << problem;
}

// Discovery walks a chain in which each answer names the next address: the root gives the
// principal, the principal gives the calendar home, and the home lists the collections.
TEST(DiscoveryTest, FindsTheCalendarsFromTheServersRoot) {
  ScriptedTransport t;
  t.Answer("PROPFIND", "http://dav.example/", 207,
           Multistatus(Response("/", "<d:current-user-principal><d:href>/p/me/</d:href></d:current-user-principal>")));
  t.Answer("PROPFIND", "http://dav.example/p/me/", 207,
           Multistatus(Response("/p/me/", "<c:calendar-home-set><d:href>/cal/me/</d:href></c:calendar-home-set>")));
  const std::string calendar = "<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>";
  // The home itself is a collection but no calendar, so it is left out. "work" names no component
  // set and counts as able to hold events, "tasks" takes VTODO alone and is dropped, and "home"
  // names VEVENT and is kept.
  t.Answer("PROPFIND", "http://dav.example/cal/me/", 207,
           Multistatus(Response("/cal/me/", "<d:resourcetype><d:collection/></d:resourcetype>") +
                       Response("/cal/me/work/", calendar + "<d:displayname>仕事</d:displayname>") +
                       Response("/cal/me/tasks/", calendar +
                                "<c:supported-calendar-component-set><c:comp name=\"VTODO\"/>"
                                "</c:supported-calendar-component-set>") +
                       Response("/cal/me/home/", calendar +
                                "<c:supported-calendar-component-set><c:comp name=\"VEVENT\"/>"
                                "</c:supported-calendar-component-set>")));
  DavClient client(t, At("http://dav.example/"));
  std::vector<CalendarCollection> found;
  std::string problem;
  ASSERT_TRUE(DiscoverCalendars(client, At("http://dav.example/"), found, problem)) << problem;
  ASSERT_EQ(found.size(), 2u);  // the task list holds no events
  // The calendars come in the order in which the server listed them.
  EXPECT_EQ(found[0].url.Text(), "http://dav.example/cal/me/work/");
  EXPECT_EQ(found[0].displayName, "仕事");
  EXPECT_EQ(found[1].url.Text(), "http://dav.example/cal/me/home/");
}

// A 404 at the given address does not end the search: the well-known address is tried, its
// redirect to /dav/ followed, and the calendar home read from there. In the second call the given
// address is itself a calendar and becomes the result.
TEST(DiscoveryTest, TriesTheWellKnownAddressAndTakesACollectionAsIs) {
  ScriptedTransport t;
  t.Answer("PROPFIND", "http://dav.example/nothing/", 404, "");
  t.Answer("PROPFIND", "http://dav.example/.well-known/caldav", 301, "", {{"Location", "/dav/"}});
  t.Answer("PROPFIND", "http://dav.example/dav/", 207,
           Multistatus(Response("/dav/", "<c:calendar-home-set><d:href>/dav/home/</d:href></c:calendar-home-set>")));
  t.Answer("PROPFIND", "http://dav.example/dav/home/", 207,
           Multistatus(Response("/dav/home/one/", "<d:resourcetype><c:calendar/></d:resourcetype>")));
  t.Answer("PROPFIND", "http://dav.example/dav/home/one/", 207,
           Multistatus(Response("/dav/home/one/", "<d:resourcetype><c:calendar/></d:resourcetype>"
                                                  "<d:displayname>One</d:displayname>")));
  DavClient client(t, At("http://dav.example/"));
  std::vector<CalendarCollection> found;
  std::string problem;
  ASSERT_TRUE(DiscoverCalendars(client, At("http://dav.example/nothing/"), found, problem)) << problem;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].url.path, "/dav/home/one/");
  ASSERT_TRUE(DiscoverCalendars(client, At("http://dav.example/dav/home/one/"), found, problem)) << problem;
  // The vector still held the first call's result, so a size of one shows that the list is
  // replaced and not added to.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].displayName, "One");

  ScriptedTransport refusing;
  // Any other address this client might try gets the transport's 404, yet the problem reported
  // must still carry the 401.
  refusing.Answer("PROPFIND", "http://dav.example/", 401, "");
  DavClient second(refusing, At("http://dav.example/"));
  EXPECT_FALSE(DiscoverCalendars(second, At("http://dav.example/"), found, problem));
  EXPECT_NE(problem.find("401"), std::string::npos) << problem;
}

// The first answer offers no sync-collection report, so ListChanges compares the collection's tag
// with the stored one and lists etags if they differ. Stored "6" against "7" leads to a listing;
// stored "7" ends after the first request. The third scripted answer serves that second call.
TEST(RemoteEventsTest, ListsByEtagsWhereNoSyncReportIsOffered) {
  ScriptedTransport t;
  t.Answer("PROPFIND", "http://dav.example/cal/", 207,
           Multistatus(Response("/cal/", "<cs:getctag>7</cs:getctag>")));
  t.Answer("PROPFIND", "http://dav.example/cal/", 207,
           Multistatus(Response("/cal/", "<d:resourcetype><d:collection/></d:resourcetype>") +
                       Response("/cal/a.ics", "<d:getetag>\"1\"</d:getetag>") +
                       Response("/cal/b%40x.ics", "<d:getetag>\"2\"</d:getetag>")));
  t.Answer("PROPFIND", "http://dav.example/cal/", 207,
           Multistatus(Response("/cal/", "<cs:getctag>7</cs:getctag>")));
  DavClient client(t, At("http://dav.example/"));
  RemoteChanges changes;
  std::string problem;
  ASSERT_TRUE(ListChanges(client, At("http://dav.example/cal/"), "", "6", changes, problem)) << problem;
  EXPECT_TRUE(changes.complete);
  // The listing holds three responses; the collection's own has no etag and is no item.
  ASSERT_EQ(changes.items.size(), 2u);
  // The href is kept in its normal form, so %40 in the answer reads as @ here. The etag below
  // keeps its quotes, as they are part of its value.
  EXPECT_EQ(changes.items[1].href, "/cal/b@x.ics");
  EXPECT_EQ(changes.items[1].etag, "\"2\"");
  EXPECT_EQ(changes.ctag, "7");
  EXPECT_EQ(t.requests.back().headers[0].value, "1");  // Depth

  // The same tag as the last sync: nothing more is asked.
  const std::size_t before = t.requests.size();
  ASSERT_TRUE(ListChanges(client, At("http://dav.example/cal/"), "", "7", changes, problem));
  EXPECT_TRUE(changes.unchanged);
  EXPECT_EQ(t.requests.size(), before + 1);
}

TEST(RemoteEventsTest, ReadsASyncReportAndStartsAgainWhenTheTokenIsRefused) {
  // This property makes ListChanges use the sync report; without it, it would fall back to listing
  // by etags as in the test above.
  const std::string offers =
      "<d:supported-report-set><d:supported-report><d:report><d:sync-collection/></d:report>"
      "</d:supported-report></d:supported-report-set>";
  ScriptedTransport t;
  t.Answer("PROPFIND", "http://dav.example/cal/", 207, Multistatus(Response("/cal/", offers)));
  t.Answer("REPORT", "http://dav.example/cal/", 403, "<error/>");
  // Written out by hand because the removed event needs a 404 on the response itself, where the
  // Response helper puts a status inside a propstat.
  t.Answer("REPORT", "http://dav.example/cal/", 207,
           "<d:multistatus xmlns:d=\"DAV:\">"
           "<d:response><d:href>/cal/a.ics</d:href><d:propstat><d:prop><d:getetag>\"1\"</d:getetag></d:prop>"
           "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
           "<d:response><d:href>/cal/gone.ics</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>"
           "<d:sync-token>tok-2</d:sync-token></d:multistatus>");
  DavClient client(t, At("http://dav.example/"));
  RemoteChanges changes;
  std::string problem;
  ASSERT_TRUE(ListChanges(client, At("http://dav.example/cal/"), "tok-old", "", changes, problem)) << problem;
  EXPECT_TRUE(changes.complete);  // asked again from the start
  EXPECT_EQ(changes.syncToken, "tok-2");
  ASSERT_EQ(changes.items.size(), 1u);
  EXPECT_EQ(changes.items[0].href, "/cal/a.ics");
  ASSERT_EQ(changes.removed.size(), 1u);
  // A response with status 404 goes to the removed list and is not counted among the items.
  EXPECT_EQ(changes.removed[0], "/cal/gone.ics");
  // The three requests are the PROPFIND, the report with the old token that got 403, and the
  // report with an empty token, which asks for the full state.
  ASSERT_EQ(t.requests.size(), 3u);
  EXPECT_NE(t.requests[1].body.find("<d:sync-token>tok-old</d:sync-token>"), std::string::npos);
  EXPECT_NE(t.requests[2].body.find("<d:sync-token></d:sync-token>"), std::string::npos);
}

// The last argument of ListChanges asks for the event data along with the report. The data saves a
// later multiget, but it can make the answer too large, so the three parts check data taken, one
// retry without data, and a failure when that is too large as well.
TEST(RemoteEventsTest, TakesTheBodiesWithTheSyncReportAndAsksWithoutWhenTooLarge) {
  const std::string offers =
      "<d:supported-report-set><d:supported-report><d:report><d:sync-collection/></d:report>"
      "</d:supported-report></d:supported-report-set>";
  // b.ics comes without data, as a server may leave it out; the sync token follows the responses
  // as plain text in the same multistatus.
  const std::string report =
      Multistatus(Response("/cal/a.ics", "<d:getetag>\"1\"</d:getetag><c:calendar-data>BEGIN:VCALENDAR</c:calendar-data>") +
                  Response("/cal/b.ics", "<d:getetag>\"2\"</d:getetag>") + "<d:sync-token>tok-1</d:sync-token>");
  ScriptedTransport t;
  t.Answer("PROPFIND", "http://dav.example/cal/", 207, Multistatus(Response("/cal/", offers)));
  t.Answer("REPORT", "http://dav.example/cal/", 207, report);
  DavClient client(t, At("http://dav.example/"));
  RemoteChanges changes;
  std::string problem;
  ASSERT_TRUE(ListChanges(client, At("http://dav.example/cal/"), "", "", changes, problem, true)) << problem;
  ASSERT_EQ(changes.items.size(), 2u);
  EXPECT_TRUE(changes.items[0].hasBody);
  EXPECT_EQ(changes.items[0].body, "BEGIN:VCALENDAR");
  // hasBody tells an event whose data was not sent from one whose data is empty, so the caller
  // knows which ones to fetch.
  EXPECT_FALSE(changes.items[1].hasBody);
  ASSERT_EQ(t.requests.size(), 2u);
  EXPECT_EQ(t.requests[0].body.find("sync-token"), std::string::npos);  // the tag alone tells "unchanged"
  EXPECT_NE(t.requests[1].body.find("<c:calendar-data/>"), std::string::npos);

  // Too large with the bodies: the listing alone, the bodies left to the multigets.
  ScriptedTransport big;
  HttpResponse tooLarge;
  tooLarge.tooLarge = true;
  tooLarge.failure = "too large";
  big.Answer("PROPFIND", "http://dav.example/cal/", 207, Multistatus(Response("/cal/", offers)));
  big.AnswerWith("REPORT", "http://dav.example/cal/", tooLarge);
  // The retry gets the very same report, with the data of a.ics still in it.
  big.Answer("REPORT", "http://dav.example/cal/", 207, report);
  DavClient second(big, At("http://dav.example/"));
  ASSERT_TRUE(ListChanges(second, At("http://dav.example/cal/"), "", "", changes, problem, true)) << problem;
  ASSERT_EQ(big.requests.size(), 3u);
  EXPECT_NE(big.requests[1].body.find("<c:calendar-data/>"), std::string::npos);
  EXPECT_EQ(big.requests[2].body.find("calendar-data"), std::string::npos);
  ASSERT_EQ(changes.items.size(), 2u);
  // Data that was not asked for is not taken, even though the answer holds it.
  EXPECT_FALSE(changes.items[0].hasBody);
  EXPECT_EQ(changes.syncToken, "tok-1");

  // Too large without them too: refused.
  ScriptedTransport huge;
  huge.Answer("PROPFIND", "http://dav.example/cal/", 207, Multistatus(Response("/cal/", offers)));
  // As the one answer queued for REPORT it stays, so the request with data and the one without
  // both get it. That makes three requests with the PROPFIND, and no further try after them.
  huge.AnswerWith("REPORT", "http://dav.example/cal/", tooLarge);
  DavClient third(huge, At("http://dav.example/"));
  EXPECT_FALSE(ListChanges(third, At("http://dav.example/cal/"), "", "", changes, problem, true));
  EXPECT_EQ(problem, "too large");
  EXPECT_EQ(huge.requests.size(), 3u);
}

// Files held in a map by path. A missing file reads as empty with success, and no call here fails,
// so a sync that fails in these tests does so because of the server's answers.
class MemoryStore : public FileStore {
 public:
  bool Read(const std::string& path, std::string& bytes, std::string&) override {
    auto found = files.find(path);
    bytes = found == files.end() ? "" : found->second;
    return true;
  }
  bool Replace(const std::string& path, std::string_view bytes, std::string&) override {
    files[path] = std::string(bytes);
    ++replaced;
    return true;
  }
  bool Remove(const std::string& path, std::string&) override {
    // Removing a path that does not exist still counts as a write.
    files.erase(path);
    ++replaced;
    return true;
  }
  std::map<std::string, std::string> files;
  // Counts replacements and removals together, so zero means that the store was not changed in
  // either way.
  int replaced = 0;
};

// The listing goes well and names one event; the bad answer comes last, to the REPORT that fetches
// its data. Each case must leave the local files untouched and send no change to the server.
TEST(RunSyncTest, ABadAnswerFromTheServerWritesNothing) {
  const std::string etags = Multistatus(Response("/cal/", "<d:resourcetype><d:collection/></d:resourcetype>") +
                                        Response("/cal/a.ics", "<d:getetag>\"1\"</d:getetag>"));
  // A readable calendar, so that in the case with the foreign href the address is the one thing
  // wrong.
  const std::string good =
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270110\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  struct Case {
    const char* what;
    std::string multiget;
    int status;
  } const cases[] = {
      {"a malformed XML", "<d:multistatus xmlns:d=\"DAV:\"><d:response>", 207},
      {"a malformed calendar",
       Multistatus(Response("/cal/a.ics", "<d:getetag>\"1\"</d:getetag><c:calendar-data>BEGIN:VCALENDAR\r\n"
                                          "BEGIN:VEVENT\r\n</c:calendar-data>")),
       207},
      {"an href elsewhere",
       Multistatus(Response("http://evil.example/cal/a.ics",
                            "<d:getetag>\"1\"</d:getetag><c:calendar-data>" + good + "</c:calendar-data>")),
       207},
      {"a server error", "", 500},
  };
  for (const Case& c : cases) {
    ScriptedTransport t;
    // Offers neither a tag nor a sync report, so the run takes the etag listing scripted next, and
    // the REPORT can only be the multiget.
    t.Answer("PROPFIND", "http://dav.example/cal/", 207, Multistatus(Response("/cal/", "")));
    t.Answer("PROPFIND", "http://dav.example/cal/", 207, etags);
    t.Answer("REPORT", "http://dav.example/cal/", c.status, c.multiget);
    DavClient client(t, At("http://dav.example/"));
    PathSection path{};
    std::strcpy(path.scheduleDir, "/mem");
    MemoryStore store;
    const std::string mine = ":10\r\nlocal line\r\n";
    // The file for January 2027, the month of the event on the 10th, so a wrongly accepted event
    // would show up as a change in it.
    const std::string name = "/mem/sch20271.cal";
    store.files[name] = mine;
    SyncRequest request{At("http://dav.example/cal/"), DaysFromCivil(2027, 1, 1), DaysFromCivil(2027, 1, 31),
                        false, "20270101T000000Z"};
    // The first callback runs the work it is given at once and reports success; the second gives
    // one fixed wording for any reason of the calendar reader.
    const SyncSummary summary =
        RunSync(client, request, path, store, [](const std::function<void()>& f) { f(); return true; },
                [](const mirt::ical::Reason&) { return std::string("refused by the reader"); });
    EXPECT_FALSE(summary.started) << c.what;
    EXPECT_FALSE(summary.problems.empty()) << c.what;
    EXPECT_EQ(store.replaced, 0) << c.what;
    // Checked before the lookup below, because operator[] would create a missing entry. A size of
    // one also shows that no state file was written.
    EXPECT_EQ(store.files.size(), 1u) << c.what;
    EXPECT_EQ(store.files[name], mine) << c.what;
    for (const HttpRequest& r : t.requests) {
      EXPECT_NE(r.method, "PUT") << c.what;
      EXPECT_NE(r.method, "DELETE") << c.what;
    }
  }
}

// The events the sync report gave with their data are not asked for again; the others
// come by one multiget.
TEST(RunSyncTest, FetchesOnlyTheEventsTheReportGaveNoDataFor) {
  const std::string offers =
      "<d:supported-report-set><d:supported-report><d:report><d:sync-collection/></d:report>"
      "</d:supported-report></d:supported-report-set>";
  // Builds a calendar with one all-day event, so the entry written later is the summary alone,
  // without a time.
  auto body = [](const char* uid, const char* day, const char* text) {
    return std::string("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTART;VALUE=DATE:" + day +
           "\r\nSUMMARY:" + text + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  };
  ScriptedTransport t;
  t.Answer("PROPFIND", "http://dav.example/cal/", 207, Multistatus(Response("/cal/", offers)));
  // The first REPORT answer is the sync report, with data for a.ics but none for b.ics; the next
  // one answers the multiget for what is missing.
  t.Answer("REPORT", "http://dav.example/cal/", 207,
           Multistatus(Response("/cal/a.ics", "<d:getetag>\"1\"</d:getetag><c:calendar-data>" +
                                                  body("a", "20270110", "given") + "</c:calendar-data>") +
                       Response("/cal/b.ics", "<d:getetag>\"2\"</d:getetag>") +
                       "<d:sync-token>tok-1</d:sync-token>"));
  t.Answer("REPORT", "http://dav.example/cal/", 207,
           Multistatus(Response("/cal/b.ics", "<d:getetag>\"2\"</d:getetag><c:calendar-data>" +
                                                  body("b", "20270111", "fetched") + "</c:calendar-data>")));
  DavClient client(t, At("http://dav.example/"));
  PathSection path{};
  std::strcpy(path.scheduleDir, "/mem");
  MemoryStore store;
  SyncRequest request{At("http://dav.example/cal/"), DaysFromCivil(2027, 1, 1), DaysFromCivil(2027, 1, 31),
                      false, "20270101T000000Z"};
  const SyncSummary summary =
      RunSync(client, request, path, store, [](const std::function<void()>& f) { f(); return true; },
              [](const mirt::ical::Reason&) { return std::string("refused by the reader"); });
  // The message part runs only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
  // Both events count as received, whichever request brought their data.
  EXPECT_EQ(summary.received, 2);
  ASSERT_EQ(t.requests.size(), 3u);
  EXPECT_NE(t.requests[2].body.find("<d:href>/cal/b.ics</d:href>"), std::string::npos);
  EXPECT_EQ(t.requests[2].body.find("a.ics"), std::string::npos);
  std::string written;  // the one-off file of January 2027, under either separator
  // The name is 12 characters long, so a longer path must have a folder in front, and the
  // subtraction cannot go below zero.
  for (const auto& [name, bytes] : store.files)
    if (name.size() > 12 && name.substr(name.size() - 12) == "sch20271.cal") written = bytes;
  // A day's heading is a colon and the day number, with its entries on the lines below; the events
  // from the two requests end up merged in day order.
  EXPECT_EQ(written, ":10\r\ngiven\r\n:11\r\nfetched\r\n");
}

}  // namespace
}  // namespace mirt::sync
