// Taking URLs apart and reading hrefs against them.
#include "sync/url.h"

#include <cctype>

namespace mirt::sync {

namespace {

// Splits absolute http and https URLs into a Url, resolves hrefs against a base Url, and brings
// paths to one spelling for comparison. ParseUrl fills a local Url and assigns the output only on
// success; ResolveHref hands absolute and scheme-relative hrefs to it and builds the others from a
// copy of base. Both first refuse text that PlainAddress does not pass, empty text included, so
// ResolveHref may look at the first character.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Printable ASCII without spaces: what an address may hold.
bool PlainAddress(std::string_view text) {
  for (unsigned char c : text)
    if (c <= 0x20 || c >= 0x7F) return false;
  return !text.empty();
}

int DefaultPort(const std::string& scheme) { return scheme == "https" ? 443 : 80; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Url::Text() const {
  std::string out = scheme + "://";
  // A colon in the host means IPv6, whose brackets were taken off in parsing: ::1 is written
  // [::1], which keeps its colons apart from the port's.
  out += host.find(':') != std::string::npos ? "[" + host + "]" : host;
  if (port != DefaultPort(scheme)) out += ":" + std::to_string(port);
  return out + path;
}

// The port is written even when it is the default, so a URL that spells it out and one that omits
// it give the same text.
std::string Url::Origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

bool ParseUrl(std::string_view text, Url& url) {
  if (!PlainAddress(text)) return false;
  const std::size_t colon = text.find("://");
  if (colon == std::string_view::npos) return false;
  Url u;
  u.scheme = Lower(text.substr(0, colon));
  if (u.scheme != "http" && u.scheme != "https") return false;
  std::string_view rest = text.substr(colon + 3);
  // The fragment goes first, so a '/' or '?' behind the '#' is not taken for the start of the
  // path.
  const std::size_t hash = rest.find('#');
  if (hash != std::string_view::npos) rest = rest.substr(0, hash);
  std::size_t pathAt = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, pathAt);
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  std::string_view portText;
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    u.host = Lower(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      portText = after.substr(1);
    }
  } else {
    const std::size_t portColon = authority.rfind(':');
    u.host = Lower(authority.substr(0, portColon));
    if (portColon != std::string_view::npos) portText = authority.substr(portColon + 1);
  }
  if (u.host.empty()) return false;
  u.port = DefaultPort(u.scheme);
  // A colon without digits behind it keeps the default port.
  if (!portText.empty()) {
    // Five digits at most keep the sum within int: 99999 still fits and is then refused by the
    // range check.
    if (portText.size() > 5) return false;
    int port = 0;
    for (char c : portText) {
      if (c < '0' || c > '9') return false;
      port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return false;
    u.port = port;
  }
  u.path = pathAt == std::string_view::npos ? "/" : std::string(rest.substr(pathAt));
  // A query straight after the host gets its '/': ?a=1 becomes /?a=1.
  if (u.path.front() == '?') u.path.insert(u.path.begin(), '/');
  url = std::move(u);
  return true;
}

bool ResolveHref(const Url& base, std::string_view href, Url& out) {
  if (!PlainAddress(href)) return false;
  if (href.find("://") != std::string_view::npos) return ParseUrl(href, out);
  if (href.substr(0, 2) == "//") return ParseUrl(base.scheme + ":" + std::string(href), out);
  Url u = base;
  if (href.front() == '/') {
    u.path = std::string(href);
  } else {
    // The query is cut before the last '/' is looked for, as it may hold one itself:
    // /cal/a.ics?x=/y leaves /cal/.
    std::string dir = base.path.substr(0, base.path.find('?'));
    dir.erase(dir.rfind('/') + 1);
    while (href.substr(0, 2) == "./") href.remove_prefix(2);
    while (href.substr(0, 3) == "../") {
      href.remove_prefix(3);
      // The search starts before the closing '/', so /a/b/ becomes /a/. A dir of "/" stays, and
      // surplus ../ steps have no effect.
      if (dir.size() > 1) dir.erase(dir.rfind('/', dir.size() - 2) + 1);
    }
    u.path = dir + std::string(href);
  }
  const std::size_t hash = u.path.find('#');
  if (hash != std::string::npos) u.path.erase(hash);
  out = std::move(u);
  return true;
}

std::string NormalPath(std::string_view path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // An escape that is cut short or not hexadecimal is copied as it stands.
    if (path[i] == '%' && i + 2 < path.size()) {
      const int hi = HexValue(path[i + 1]), lo = HexValue(path[i + 2]);
      const char c = static_cast<char>(hi * 16 + lo);
      if (hi >= 0 && lo >= 0 &&
          (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
           c == '~' || c == '@')) {
        out += c;
        i += 2;
        continue;
      }
      // Other escapes stay, since decoding %2f would add a path separator; only their digits are
      // capitalised, so %2f and %2F compare equal.
      if (hi >= 0 && lo >= 0) {
        out += '%';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(path[i + 1])));
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(path[i + 2])));
        i += 2;
        continue;
      }
    }
    out += path[i];
  }
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace mirt::sync
