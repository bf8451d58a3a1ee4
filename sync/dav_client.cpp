// Requests, redirects and multistatus answers.
#include "sync/dav_client.h"

#include <cctype>
#include <utility>

namespace mirt::sync {

namespace {

// Sends WebDAV requests to one server and reads its multistatus answers. Multistatus passes its
// request to Send, which loops over redirects, and then hands the body to ReadMultistatus together
// with the address that finally answered. Both Send and ReadMultistatus ask OnServer about
// addresses before using them. Failures travel as text in DavAnswer::problem, and AnswerProblem
// makes such a text from an unwanted status.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

// Compares names without regard to case and returns the first match. The pointer leads into this
// response's headers and lasts only as long as they do.
const std::string* HttpResponse::Header(std::string_view name) const {
  for (const HttpHeader& h : headers) {
    if (h.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(h.name[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return &h.value;
  }
  return nullptr;
}

// A property reported under a failing propstat, such as 404, counts as absent. The pointer leads
// into this response.
const XmlElement* DavResponse::Property(std::string_view ns, std::string_view local) const {
  for (const DavProperty& p : properties)
    if (p.status >= 200 && p.status < 300 && p.element.Is(ns, local)) return &p.element;
  return nullptr;
}

DavAnswer DavClient::Send(std::string_view method, const Url& url, std::vector<HttpHeader> headers,
                          std::string body) {
  DavAnswer answer;
  answer.url = url;
  const bool follows = method == "GET" || method == "PROPFIND" || method == "REPORT";
  for (int hop = 0;; ++hop) {
    // Tested on every pass before anything is sent, so it covers the caller's address as well as
    // each redirect target.
    if (!OnServer(answer.url)) {
      answer.problem = "the server named an address on another server (" + answer.url.Text() + ")";
      return answer;
    }
    // Headers and body are copied, not moved, because a redirect sends them again.
    HttpRequest request{std::string(method), answer.url.Text(), headers, body};
    answer.http = transport_.Send(request);
    if (answer.http.status == 0) {
      answer.problem = answer.http.failure.empty() ? "no answer" : answer.http.failure;
      return answer;
    }
    // For other methods a redirect goes back to the caller as it came, with its 3xx status and an
    // empty problem.
    if (!follows || !IsRedirect(answer.http.status)) return answer;
    const std::string* location = answer.http.Header("Location");
    Url next;
    if (location == nullptr || !ResolveHref(answer.url, Trimmed(*location), next)) {
      answer.problem = "a redirect without a readable address";
      return answer;
    }
    // Comes before the next pass's OnServer test, so this case gets its own message.
    if (answer.url.scheme == "https" && next.scheme != "https") {
      answer.problem = "a redirect from https to http (" + next.Text() + ")";
      return answer;
    }
    // hop counts from 0, so with kMaxRedirects at 5 at most five requests go out: four redirects
    // are followed and a fifth ends the loop.
    if (hop + 1 >= kMaxRedirects) {
      answer.problem = "too many redirects";
      return answer;
    }
    answer.url = next;
  }
}

bool DavClient::Multistatus(std::string_view method, const Url& url, int depth,
                            const std::string& body, std::vector<DavResponse>& responses,
                            DavAnswer& answer) {
  answer = Send(method, url,
                {{"Depth", std::to_string(depth)},
                 {"Content-Type", "application/xml; charset=utf-8"}},
                body);
  if (!answer.problem.empty()) return false;
  // Only 207 carries a multistatus; even a plain 200 is turned into a problem here.
  if (answer.http.status != 207) {
    answer.problem = AnswerProblem(answer);
    return false;
  }
  std::string problem;
  // Relative hrefs are read against answer.url, which after a redirect differs from the url asked
  // for.
  if (!ReadMultistatus(answer.http.body, answer.url, *this, responses, problem)) {
    answer.problem = "the server's answer cannot be read: " + problem;
    return false;
  }
  return true;
}

int StatusOfLine(std::string_view line) {
  const std::size_t space = line.find(' ');
  // Three characters must follow the first space: in "HTTP/1.1 404" the space is at 8 and the
  // length 12 just suffices.
  if (space == std::string_view::npos || line.size() < space + 4) return 0;
  int status = 0;
  for (std::size_t i = space + 1; i < space + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    status = status * 10 + (line[i] - '0');
  }
  return status;
}

bool ReadMultistatus(std::string_view body, const Url& base, const DavClient& client,
                     std::vector<DavResponse>& responses, std::string& problem) {
  XmlElement root;
  if (!ReadXml(body, root, problem)) return false;
  if (!root.Is(kDav, "multistatus")) {
    problem = "no multistatus";
    return false;
  }
  // Collected apart and moved out at the end, so the caller's responses stay unchanged on failure.
  std::vector<DavResponse> read;
  for (const XmlElement& r : root.children) {
    if (!r.Is(kDav, "response")) continue;
    const XmlElement* href = r.Child(kDav, "href");
    DavResponse response;
    if (href == nullptr || !ResolveHref(base, Trimmed(href->text), response.url)) {
      problem = "a response without a readable href";
      return false;
    }
    // One href off the server rejects the whole answer, not just its own response.
    if (!client.OnServer(response.url)) {
      problem = "an href on another server (" + response.url.Text() + ")";
      return false;
    }
    if (const XmlElement* status = r.Child(kDav, "status")) response.status = StatusOfLine(Trimmed(status->text));
    for (const XmlElement& stat : r.children) {
      if (!stat.Is(kDav, "propstat")) continue;
      const XmlElement* prop = stat.Child(kDav, "prop");
      const XmlElement* status = stat.Child(kDav, "status");
      // A propstat without a status counts as 200, while an unreadable status line gives 0, which
      // Property passes over.
      const int code = status == nullptr ? 200 : StatusOfLine(Trimmed(status->text));
      if (prop == nullptr) continue;
      for (const XmlElement& p : prop->children) response.properties.push_back({p, code});
    }
    read.push_back(std::move(response));
  }
  responses = std::move(read);
  return true;
}

std::string AnswerProblem(const DavAnswer& answer) {
  if (!answer.problem.empty()) return answer.problem;
  std::string out = "the server answered " + std::to_string(answer.http.status);
  if (answer.http.status == 401) out += " (the user or the password was not accepted)";
  // The server's own words, when it gave a short plain text.
  const std::string* type = answer.http.Header("Content-Type");
  if (type != nullptr && type->find("text/plain") != std::string::npos) {
    // At most 200 bytes are quoted, and control characters become spaces so that the message stays
    // on one line.
    std::string words = Trimmed(answer.http.body.substr(0, 200));
    for (char& c : words)
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    if (!words.empty()) out += ": " + words;
  }
  return out;
}

}  // namespace mirt::sync
