// Addresses of a CalDAV server: an http or https URL taken apart, an href the server gives
// read against the address it answered for, and whether two addresses are one server.
#ifndef MIRT_SYNC_URL_H
#define MIRT_SYNC_URL_H

#include <string>
#include <string_view>

namespace mirt::sync {

struct Url {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // lower case; an IPv6 address without its brackets
  int port = 0;
  std::string path;    // from the first '/', query included; "/" at least

  std::string Text() const;
  // The scheme, host and port: two URLs of one origin are one server.
  std::string Origin() const;
};

// False for anything but an absolute http or https URL with a host (user information in
// it is refused: credentials are given apart).
bool ParseUrl(std::string_view text, Url& url);

// An href (an absolute URL, an absolute path or a relative path) read against base; false
// when it cannot be read.
bool ResolveHref(const Url& base, std::string_view href, Url& out);

// The path without its percent escapes of unreserved characters and without a trailing
// '/', so that two spellings of one resource compare equal.
std::string NormalPath(std::string_view path);

}  // namespace mirt::sync

#endif
