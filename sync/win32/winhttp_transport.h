// The transport of the Windows programs: WinHTTP, loaded at the first request (a calendar
// that never syncs never loads it), with the system's certificate checks, Basic or Digest
// authentication as the server's challenge asks (Digest where offered), no redirect
// followed, and an answer larger than kMaxAnswerBytes refused. A certificate that fails
// the checks is refused with the host and the reason.
#ifndef MIRT_SYNC_WIN32_WINHTTP_TRANSPORT_H
#define MIRT_SYNC_WIN32_WINHTTP_TRANSPORT_H

#include <string>

#include "sync/http.h"

namespace mirt::sync {

struct WinHttpOptions {
  std::string user, password;  // UTF-8
  int timeoutMilliseconds = 60000;
};

class WinHttpTransport : public HttpTransport {
 public:
  explicit WinHttpTransport(WinHttpOptions options);
  ~WinHttpTransport() override;
  WinHttpTransport(const WinHttpTransport&) = delete;
  WinHttpTransport& operator=(const WinHttpTransport&) = delete;

  HttpResponse Send(const HttpRequest& request) override;

 private:
  // After a 401: the credentials in the scheme the server offers (Digest only when
  // `digest`), for the request sent again (Basic added to `headers`); false when it
  // offers neither.
  bool Answer(void* handle, std::wstring& headers, bool digest);

  WinHttpOptions options_;
  void* session_ = nullptr;
  unsigned long scheme_ = 0;  // WINHTTP_AUTH_SCHEME_BASIC or _DIGEST once chosen; 0 before
  bool probed_ = false;       // the challenge was asked for without a body
};

}  // namespace mirt::sync

#endif
