// WebDAV requests to one server: every address it answers with stays on the server the
// user named (same scheme, host and port), a redirect is followed a few times and never
// from https to http, and a multistatus answer is read into its responses.
#ifndef MIRT_SYNC_DAV_CLIENT_H
#define MIRT_SYNC_DAV_CLIENT_H

#include <string>
#include <string_view>
#include <vector>

#include "sync/http.h"
#include "sync/url.h"
#include "sync/xml_reader.h"

namespace mirt::sync {

inline constexpr std::string_view kDav = "DAV:";
inline constexpr std::string_view kCalDav = "urn:ietf:params:xml:ns:caldav";
inline constexpr std::string_view kCalendarServer = "http://calendarserver.org/ns/";

inline constexpr int kMaxRedirects = 5;

// One property of a response, with the status of its propstat.
struct DavProperty {
  XmlElement element;
  int status = 200;
};

struct DavResponse {
  Url url;          // the href read against the request's address
  int status = 0;   // the response's own status, 0 when it has only propstats
  std::vector<DavProperty> properties;

  // The property with a 2xx status, or null.
  const XmlElement* Property(std::string_view ns, std::string_view local) const;
};

struct DavAnswer {
  HttpResponse http;
  Url url;                  // the address that answered (after redirects)
  std::string problem;      // why the request failed or was refused; "" when answered
  bool Ok() const { return problem.empty() && http.status >= 200 && http.status < 300; }
};

class DavClient {
 public:
  // `server` is the address the user gave: every request stays on its origin.
  DavClient(HttpTransport& transport, const Url& server) : transport_(transport), server_(server) {}

  const Url& Server() const { return server_; }

  // Sends the request, following redirects on the server's origin (GET, PROPFIND and
  // REPORT only); `problem` is set when no answer came or an address was refused.
  DavAnswer Send(std::string_view method, const Url& url, std::vector<HttpHeader> headers,
                 std::string body);

  // PROPFIND or REPORT with an XML body and a Depth header, answered by a multistatus;
  // false with a problem otherwise (the answer's status is in answer.http.status).
  bool Multistatus(std::string_view method, const Url& url, int depth, const std::string& body,
                   std::vector<DavResponse>& responses, DavAnswer& answer);

  // An address the server gave, refused when it leaves the server's origin.
  bool OnServer(const Url& url) const { return url.Origin() == server_.Origin(); }

 private:
  HttpTransport& transport_;
  Url server_;
};

// The responses of a multistatus body; false with a problem when the body is not one, or
// when a response names an address off the server.
bool ReadMultistatus(std::string_view body, const Url& base, const DavClient& client,
                     std::vector<DavResponse>& responses, std::string& problem);

// "HTTP/1.1 404 Not Found" gives 404; 0 when it cannot be read.
int StatusOfLine(std::string_view line);

// A short reason for an answer that was not wanted: the status, and the server's words.
std::string AnswerProblem(const DavAnswer& answer);

}  // namespace mirt::sync

#endif
