// The transport of the host tree: libcurl, with the system's certificate checks (or the
// certificates of one file), Basic or Digest authentication as the server asks, no
// redirect followed, and an answer larger than kMaxAnswerBytes cut off and refused.
#ifndef MIRT_SYNC_HOST_CURL_TRANSPORT_H
#define MIRT_SYNC_HOST_CURL_TRANSPORT_H

#include <string>

#include "sync/http.h"

namespace mirt::sync {

struct CurlOptions {
  std::string user, password;
  std::string caFile;    // "" for the system's certificates
  long timeoutSeconds = 120;
};

class CurlTransport : public HttpTransport {
 public:
  explicit CurlTransport(CurlOptions options);
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  HttpResponse Send(const HttpRequest& request) override;

 private:
  CurlOptions options_;
  void* handle_;  // the easy handle, kept for its connection between requests
  long scheme_ = 0;  // the authentication the server chose, once it answered; 0 before
};

}  // namespace mirt::sync

#endif
