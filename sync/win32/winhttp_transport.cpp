// Requests through WinHTTP, its functions looked up at the first use.
#include "sync/win32/winhttp_transport.h"

#include <windows.h>
#include <winhttp.h>

#include <utility>

#include "family/win32/late_bound.h"
#include "sync/url.h"

namespace mirt::sync {

namespace {

// Sends one HTTP request at a time through WinHTTP and gathers status, headers and body into an
// HttpResponse. Functions looks the library up once, and Send checks Loaded before it calls
// through any pointer. Send opens the session on first use and keeps it, while connection and
// request handles last for one call and are closed by its finish lambda. On a 401, Answer picks
// Digest or Basic and remembers it in scheme_, which later requests start from. Certificate
// trouble reaches the error text through g_secureFailure, set by the OnStatus callback while a
// send is running.
struct WinHttp {
  decltype(&WinHttpOpen) open = nullptr;
  decltype(&WinHttpConnect) connect = nullptr;
  decltype(&WinHttpOpenRequest) openRequest = nullptr;
  decltype(&WinHttpSetOption) setOption = nullptr;
  decltype(&WinHttpSetTimeouts) setTimeouts = nullptr;
  decltype(&WinHttpSetStatusCallback) setCallback = nullptr;
  decltype(&WinHttpSendRequest) send = nullptr;
  decltype(&WinHttpReceiveResponse) receive = nullptr;
  decltype(&WinHttpQueryHeaders) queryHeaders = nullptr;
  decltype(&WinHttpQueryDataAvailable) available = nullptr;
  decltype(&WinHttpReadData) read = nullptr;
  decltype(&WinHttpCloseHandle) close = nullptr;
  decltype(&WinHttpQueryAuthSchemes) authSchemes = nullptr;
  decltype(&WinHttpSetCredentials) setCredentials = nullptr;
  bool Loaded() const {
    return open && connect && openRequest && setOption && setTimeouts && setCallback && send &&
           receive && queryHeaders && available && read && close && authSchemes && setCredentials;
  }
};

// The static is filled on the first call and kept, so a failed lookup is not tried again in this
// process.
const WinHttp& Functions() {
  static const WinHttp f = [] {
    WinHttp w;
    const wchar_t* dll = L"winhttp.dll";
    w.open = LateBound<decltype(&WinHttpOpen)>(dll, "WinHttpOpen");
    w.connect = LateBound<decltype(&WinHttpConnect)>(dll, "WinHttpConnect");
    w.openRequest = LateBound<decltype(&WinHttpOpenRequest)>(dll, "WinHttpOpenRequest");
    w.setOption = LateBound<decltype(&WinHttpSetOption)>(dll, "WinHttpSetOption");
    w.setTimeouts = LateBound<decltype(&WinHttpSetTimeouts)>(dll, "WinHttpSetTimeouts");
    w.setCallback = LateBound<decltype(&WinHttpSetStatusCallback)>(dll, "WinHttpSetStatusCallback");
    w.send = LateBound<decltype(&WinHttpSendRequest)>(dll, "WinHttpSendRequest");
    w.receive = LateBound<decltype(&WinHttpReceiveResponse)>(dll, "WinHttpReceiveResponse");
    w.queryHeaders = LateBound<decltype(&WinHttpQueryHeaders)>(dll, "WinHttpQueryHeaders");
    w.available = LateBound<decltype(&WinHttpQueryDataAvailable)>(dll, "WinHttpQueryDataAvailable");
    w.read = LateBound<decltype(&WinHttpReadData)>(dll, "WinHttpReadData");
    w.close = LateBound<decltype(&WinHttpCloseHandle)>(dll, "WinHttpCloseHandle");
    w.authSchemes = LateBound<decltype(&WinHttpQueryAuthSchemes)>(dll, "WinHttpQueryAuthSchemes");
    w.setCredentials = LateBound<decltype(&WinHttpSetCredentials)>(dll, "WinHttpSetCredentials");
    return w;
  }();
  return f;
}

// The first call measures and the second fills. Empty text returns early because
// MultiByteToWideChar treats a length of 0 as an error.
std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr,
                      nullptr);
  return out;
}

// Takes three bytes as 24 bits and writes them as four 6-bit digits, with '=' for each byte the
// last group lacks. "M" (0x4D) gives the digits 19 and 16, so "TQ=="; "Ma" gives "TWE=".
std::string Base64(std::string_view bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Through unsigned char first: a plain char of 0x80 or more may be negative, and its sign bits
    // would spill over the whole group.
    unsigned v = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
  }
  return out;
}

// Why the certificate failed, as the status callback tells it before the send fails
// (one request at a time in a process).
DWORD g_secureFailure = 0;

// Runs inside WinHTTP's send, so it only stores the flags; Send turns them into words after the
// failure.
void CALLBACK OnStatus(HINTERNET, DWORD_PTR, DWORD status, LPVOID info, DWORD length) {
  if (status == WINHTTP_CALLBACK_STATUS_SECURE_FAILURE && info != nullptr && length >= sizeof(DWORD))
    g_secureFailure = *static_cast<DWORD*>(info);
}

// Several flags may be set at once; the first match in this order is the one reported.
std::string CertificateReason(DWORD flags) {
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CA) return "it is not issued by a trusted authority";
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_CN_INVALID) return "it names another host";
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_DATE_INVALID) return "it has expired or is not valid yet";
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_REVOKED) return "it has been revoked";
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_REV_FAILED) return "its revocation could not be checked";
  return "the system's checks failed";
}

// Looks in winhttp.dll's own message table as well as the system's, since the library's error
// codes have their texts there. Without a text the result is just the number, such as "(error 5)".
std::string SystemWords(DWORD error) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                 GetModuleHandleW(L"winhttp.dll"), error, 0, reinterpret_cast<wchar_t*>(&text), 0,
                 nullptr);
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in the pointer, so
  // it stays null on failure and otherwise is freed with LocalFree.
  std::string words = text != nullptr ? Narrow(text) : "";
  if (text != nullptr) LocalFree(text);
  // System messages end in a line break, which would split the sentence the number is added to.
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' '))
    words.pop_back();
  return words + (words.empty() ? "" : " ") + "(error " + std::to_string(error) + ")";
}

// The raw header block, one "Name: value" a line after the status line.
void ReadHeaders(const std::string& text, std::vector<HttpHeader>& headers) {
  // The first line break ends the status line, so the loop starts behind it. Each round reads from
  // one break to the next and stops at the end of the text or at 200 headers.
  std::size_t at = text.find("\r\n");
  while (at != std::string::npos && headers.size() < 200) {
    const std::size_t next = text.find("\r\n", at + 2);
    const std::string line =
        text.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    const std::size_t colon = line.find(':');
    // Lines without a colon, such as the empty one that closes the block, are passed over.
    if (colon != std::string::npos) {
      std::size_t v = colon + 1;
      while (v < line.size() && line[v] == ' ') ++v;
      headers.push_back({line.substr(0, colon), line.substr(v)});
    }
    at = next;
  }
}

}  // namespace

WinHttpTransport::WinHttpTransport(WinHttpOptions options) : options_(std::move(options)) {}

WinHttpTransport::~WinHttpTransport() {
  // A session exists only after Send found all functions loaded, so the close pointer is set here.
  if (session_ != nullptr) Functions().close(session_);
}

// Reads the schemes the server offered in its 401 and prepares the handle or the headers for
// another send. Returns false when there is nothing to try: no server challenge, or neither scheme
// usable. The caller passes digest as false once Digest was refused, which leaves Basic.
bool WinHttpTransport::Answer(void* handle, std::wstring& headers, bool digest) {
  const WinHttp& f = Functions();
  DWORD offered = 0, first = 0, target = 0;
  if (!f.authSchemes(handle, &offered, &first, &target) || target != WINHTTP_AUTH_TARGET_SERVER) return false;
  const std::wstring user = Wide(options_.user), password = Wide(options_.password);
  // For Digest, WinHTTP computes the answer from credentials set on this request handle, so a
  // later request has to set them again after its own challenge. If setting them fails, Basic is
  // tried below.
  if (digest && (offered & WINHTTP_AUTH_SCHEME_DIGEST) != 0 &&
      f.setCredentials(handle, WINHTTP_AUTH_TARGET_SERVER, WINHTTP_AUTH_SCHEME_DIGEST, user.c_str(),
                       password.c_str(), nullptr)) {
    scheme_ = WINHTTP_AUTH_SCHEME_DIGEST;
    return true;
  }
  if ((offered & WINHTTP_AUTH_SCHEME_BASIC) == 0) return false;
  scheme_ = WINHTTP_AUTH_SCHEME_BASIC;
  // Appended to the caller's headers, so the next send on the same handle carries it.
  headers += Wide("Authorization: Basic " + Base64(options_.user + ":" + options_.password) + "\r\n");
  return true;
}

// Checks the address and the library, opens the session if needed, settles the login scheme, then
// sends and reads the answer. Problems come back as text in failure; an HTTP error status is an
// ordinary answer with its status, headers and body.
HttpResponse WinHttpTransport::Send(const HttpRequest& request) {
  HttpResponse response;
  const WinHttp& f = Functions();
  Url url;
  if (!ParseUrl(request.url, url)) {
    response.failure = "the address cannot be read";
    return response;
  }
  if (!f.Loaded()) {
    response.failure = "the system's HTTP library (winhttp.dll) cannot be loaded";
    return response;
  }
  if (session_ == nullptr) {
    session_ = f.open(L"Mirt95", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                      WINHTTP_NO_PROXY_BYPASS, 0);
    if (session_ == nullptr) {
      response.failure = SystemWords(GetLastError());
      return response;
    }
    // One value serves for resolving, connecting, sending and receiving, each timed on its own, so
    // a whole request may take longer.
    const int t = options_.timeoutMilliseconds;
    f.setTimeouts(session_, t, t, t, t);
    // Set on the session before any connection is made, because handles created later inherit the
    // callback.
    f.setCallback(session_, OnStatus, WINHTTP_CALLBACK_FLAG_SECURE_FAILURE, 0);
  }
  // A server may answer the challenge of a request with a body before reading the body and
  // close the connection; the unread body then resets it, and the 401 may be lost. So the
  // challenge that picks the scheme is asked for once by a request without a body (a
  // PROPFIND of the address itself, which every CalDAV address answers).
  if (!options_.user.empty() && scheme_ == 0 && !probed_ && !request.body.empty()) {
    // Set before the nested Send, so the probe is made once per transport even when it fails. The
    // nested call has no body and therefore cannot probe again.
    probed_ = true;
    // Its answer is not used beyond the check for a status; what counts is the scheme_ it leaves
    // behind.
    HttpResponse probe = Send({"PROPFIND", request.url, {{"Depth", "0"}}, ""});
    if (probe.status == 0) return probe;  // no answer: the request would have none either
  }
  HINTERNET connection =
      f.connect(session_, Wide(url.host).c_str(), static_cast<INTERNET_PORT>(url.port), 0);
  if (connection == nullptr) {
    response.failure = url.host + ": " + SystemWords(GetLastError());
    return response;
  }
  const DWORD secure = url.scheme == "https" ? WINHTTP_FLAG_SECURE : 0;
  HINTERNET handle =
      f.openRequest(connection, Wide(request.method).c_str(), Wide(url.path).c_str(), nullptr,
                    WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, secure);
  // The way out once a connection exists, to be called once, as it closes both handles, the
  // request before its connection. A failure replaces the whole response, so headers or a partial
  // body read so far are not returned with it. The failure text is built before the call, so
  // GetLastError is read before the closes can change it.
  auto finish = [&](const std::string& failure) {
    if (!failure.empty()) {
      response = HttpResponse();
      response.failure = failure;
    }
    if (handle != nullptr) f.close(handle);
    f.close(connection);
    return response;
  };
  if (handle == nullptr) return finish(url.host + ": " + SystemWords(GetLastError()));
  // Redirects are not followed: a 3xx comes back to the caller like any other answer, and the
  // login goes to no host but the one in the request.
  DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  f.setOption(handle, WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never);
  std::wstring headers;
  for (const HttpHeader& h : request.headers) headers += Wide(h.name + ": " + h.value + "\r\n");
  // Basic goes with the request once the server chose it; until then the request goes
  // without credentials and its challenge picks the scheme: Digest where offered, else Basic.
  if (!options_.user.empty() && scheme_ == WINHTTP_AUTH_SCHEME_BASIC)
    headers += Wide("Authorization: Basic " + Base64(options_.user + ":" + options_.password) + "\r\n");
  // Cleared for each request, or the reason of an earlier certificate failure could be given for
  // this one.
  g_secureFailure = 0;
  const DWORD length = static_cast<DWORD>(request.body.size());
  BOOL sent = FALSE;
  // Sent, and on a 401 sent again with the credentials; a Digest answer refused where
  // the server offers Basic too is tried once as Basic (a system without Digest).
  bool digestTried = false;
  // Three rounds cover the longest course: without credentials, with Digest, with Basic. A server
  // that offers only Basic is done after two, and a known Basic scheme needs one.
  for (int round = 0; round < 3; ++round) {
    // A header length of -1 has WinHTTP measure the null-terminated text itself. The body is
    // passed whole with each send, so a repeated round carries it again.
    sent = f.send(handle, headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                  headers.empty() ? 0 : static_cast<DWORD>(-1L),
                  length == 0 ? WINHTTP_NO_REQUEST_DATA : const_cast<char*>(request.body.data()), length,
                  length, 0) &&
           f.receive(handle, nullptr);
    // With Basic the credentials were already in this send, so a further 401 is the server's final
    // word and goes to the caller.
    if (!sent || options_.user.empty() || scheme_ == WINHTTP_AUTH_SCHEME_BASIC) break;
    if (round > 0 && !digestTried) break;
    DWORD status = 0, size = sizeof status;
    f.queryHeaders(handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                   WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
    if (status != HTTP_STATUS_DENIED || !Answer(handle, headers, !digestTried)) break;
    // Stays true only while Digest is the scheme just prepared; the next 401 then asks Answer for
    // Basic alone.
    digestTried = scheme_ == WINHTTP_AUTH_SCHEME_DIGEST;
  }
  if (!sent) {
    // Read at once, before another system call can overwrite it.
    const DWORD error = GetLastError();
    if (error == ERROR_WINHTTP_SECURE_FAILURE || (error == ERROR_WINHTTP_SECURE_CHANNEL_ERROR && g_secureFailure != 0))
      return finish("the certificate of " + url.host + " was refused: " + CertificateReason(g_secureFailure));
    // Some systems (Wine among them) end a certificate they refuse as a failed channel
    // without saying why.
    if (error == ERROR_WINHTTP_SECURE_CHANNEL_ERROR)
      return finish("the secure connection to " + url.host +
                    " failed: its certificate was refused, or no common TLS version " + SystemWords(error));
    return finish(url.host + ": " + SystemWords(error));
  }
  // Asked for again on the final answer, as the loop may end without having looked at the status.
  DWORD status = 0, size = sizeof status;
  f.queryHeaders(handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                 WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
  // The first query has no buffer and fails on purpose, leaving the needed size in rawSize. That
  // size is in bytes, hence the division by the size of wchar_t.
  DWORD rawSize = 0;
  f.queryHeaders(handle, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX, nullptr,
                 &rawSize, WINHTTP_NO_HEADER_INDEX);
  std::wstring raw(rawSize / sizeof(wchar_t) + 1, L'\0');
  if (rawSize > 0 && f.queryHeaders(handle, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX,
                                    raw.data(), &rawSize, WINHTTP_NO_HEADER_INDEX)) {
    // On success rawSize is the length without the closing null, so the spare characters are cut
    // off.
    raw.resize(rawSize / sizeof(wchar_t));
    ReadHeaders(Narrow(raw), response.headers);
  }
  // Asks how much is ready, makes room for it and reads it in behind what is there; 0 ready bytes
  // mean the body is complete.
  for (;;) {
    DWORD ready = 0;
    if (!f.available(handle, &ready)) return finish(url.host + ": " + SystemWords(GetLastError()));
    if (ready == 0) break;
    // Checked before the buffer grows, so the body kept in memory does not pass kMaxAnswerBytes.
    if (response.body.size() + ready > kMaxAnswerBytes) {
      HttpResponse refused = finish("the server's answer is larger than " + std::to_string(kMaxAnswerBytes >> 20) + " MB");
      // Set on the returned copy, because finish has just replaced the response with a fresh one.
      refused.tooLarge = true;
      return refused;
    }
    const std::size_t at = response.body.size();
    response.body.resize(at + ready);
    DWORD got = 0;
    if (!f.read(handle, response.body.data() + at, ready, &got))
      return finish(url.host + ": " + SystemWords(GetLastError()));
    // A read may bring fewer bytes than were announced; the unfilled rest is cut off so that the
    // next block joins on directly.
    response.body.resize(at + got);
  }
  // Set only once the body has been read to its end; a failure on the way leaves through finish
  // with a fresh response.
  response.status = static_cast<int>(status);
  return finish("");
}

}  // namespace mirt::sync
