// Requests through libcurl's easy interface, one handle reused so that the connection stays.
#include "sync/host/curl_transport.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>
#include <utility>

#include "sync/url.h"

namespace mirt::sync {

namespace {

struct Received {
  HttpResponse* response;
  bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* received = static_cast<Received*>(user);
  const std::size_t n = size * count;
  if (received->response->body.size() + n > kMaxAnswerBytes) {
    received->tooLarge = true;
    return 0;  // ends the transfer
  }
  received->response->body.append(data, n);
  return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* received = static_cast<Received*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.substr(0, 5) == "HTTP/") {
    received->response->headers.clear();  // a new answer (after 100 Continue, say)
    return n;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return n;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
  if (received->response->headers.size() < 200)
    received->response->headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
  return n;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlTransport::CurlTransport(CurlOptions options) : options_(std::move(options)) {
  GlobalInit();
  handle_ = curl_easy_init();
}

CurlTransport::~CurlTransport() {
  if (handle_ != nullptr) curl_easy_cleanup(static_cast<CURL*>(handle_));
}

HttpResponse CurlTransport::Send(const HttpRequest& request) {
  HttpResponse response;
  CURL* curl = static_cast<CURL*>(handle_);
  if (curl == nullptr) {
    response.failure = "the HTTP library could not be started";
    return response;
  }
  // The handle is not reset between requests: it keeps the connection and the server's
  // Digest challenge, so that each request after the first is answered at once.
  Received received{&response};
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, options_.timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &received);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Mirt95");
  if (!options_.user.empty()) {
    // The scheme the server asks for in its WWW-Authenticate: the first request goes
    // without credentials, and libcurl answers the challenge with Digest where offered,
    // else Basic; from then on that scheme alone, so Basic is never sent to a server
    // that offers Digest.
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, scheme_ == 0 ? CURLAUTH_BASIC | CURLAUTH_DIGEST : scheme_);
    curl_easy_setopt(curl, CURLOPT_USERNAME, options_.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, options_.password.c_str());
  }
  // What the last request set is set again: the method, its body or none.
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_NOBODY, request.method == "HEAD" ? 1L : 0L);
  if (!request.body.empty() || request.method == "PUT") {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
  }
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const HttpHeader& h : request.headers)
    headers = curl_slist_append(headers, (h.name + ": " + h.value).c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
  curl_slist_free_all(headers);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  long offered = 0;
  if (code == CURLE_OK && scheme_ == 0 && !options_.user.empty() &&
      curl_easy_getinfo(curl, CURLINFO_HTTPAUTH_AVAIL, &offered) == CURLE_OK && offered != 0 && status != 401)
    scheme_ = (offered & CURLAUTH_DIGEST) != 0 ? CURLAUTH_DIGEST : CURLAUTH_BASIC;
  if (received.tooLarge) {
    response = HttpResponse();
    response.tooLarge = true;
    response.failure = "the server's answer is larger than " +
                       std::to_string(kMaxAnswerBytes >> 20) + " MB";
    return response;
  }
  if (code != CURLE_OK) {
    Url url;
    const std::string host = ParseUrl(request.url, url) ? url.host : request.url;
    response = HttpResponse();
    response.failure = error[0] != '\0' ? std::string(error) : curl_easy_strerror(code);
    if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
        code == CURLE_SSL_CONNECT_ERROR)
      response.failure = "the certificate of " + host + " was refused: " + response.failure;
    else
      response.failure = host + ": " + response.failure;
    return response;
  }
  response.status = static_cast<int>(status);
  return response;
}

}  // namespace mirt::sync
