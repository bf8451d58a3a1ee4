// libFuzzer target of what a sync reads from outside: any bytes as a server's XML answer,
// as a multistatus, and as the state file, which must read back as it is written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "sync/dav_client.h"
#include "sync/sync_state.h"
#include "sync/xml_reader.h"

namespace {

class NoTransport : public mirt::sync::HttpTransport {
 public:
  mirt::sync::HttpResponse Send(const mirt::sync::HttpRequest&) override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirt::sync;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  XmlElement root;
  std::string problem;
  if (!ReadXml(bytes, root, problem) && problem.empty()) std::abort();
  Url server;
  if (!ParseUrl("https://dav.example/cal/", server)) std::abort();
  NoTransport transport;
  DavClient client(transport, server);
  std::vector<DavResponse> responses;
  if (ReadMultistatus(bytes, server, client, responses, problem))
    for (const DavResponse& r : responses)
      if (!client.OnServer(r.url)) std::abort();
  SyncState state;
  if (ReadSyncState(bytes, state, problem)) {
    const std::string text = SyncStateText(state);
    SyncState again;
    if (!ReadSyncState(text, again, problem) || SyncStateText(again) != text) std::abort();
  }
  return 0;
}
