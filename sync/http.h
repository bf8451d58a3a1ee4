// What the sync asks of a transport: one HTTP request sent, its answer read whole. The
// transport follows no redirect and keeps the credentials; the client above checks every
// address the server names.
#ifndef MIRT_SYNC_HTTP_H
#define MIRT_SYNC_HTTP_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::sync {

// The largest answer read; a larger one is refused by the transport.
inline constexpr std::size_t kMaxAnswerBytes = 64u << 20;

struct HttpHeader {
  std::string name, value;
};

struct HttpRequest {
  std::string method;
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;
};

struct HttpResponse {
  int status = 0;           // 0 when no answer came
  std::string failure;      // why no answer came (no connection, certificate, too large)
  bool tooLarge = false;    // no answer because it was larger than kMaxAnswerBytes
  std::vector<HttpHeader> headers;
  std::string body;

  // The first header of that name (any case), or null.
  const std::string* Header(std::string_view name) const;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpResponse Send(const HttpRequest& request) = 0;
};

}  // namespace mirt::sync

#endif
