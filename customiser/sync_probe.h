// The 接続テスト of the 同期 page: discovery of the calendars at the typed address, run on a
// thread of its own so that the page answers while the server is asked, each request
// bounded by a time-out.
#ifndef MIRT_CUSTOMISER_SYNC_PROBE_H
#define MIRT_CUSTOMISER_SYNC_PROBE_H

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "sync/discovery.h"

namespace mirt {

inline constexpr int kSyncProbeTimeoutMilliseconds = 15000;

struct SyncProbe {
  sync::Url url;
  std::string user, password;  // UTF-8
};

struct SyncProbeResult {
  bool found = false;
  std::vector<sync::CalendarCollection> calendars;
  std::string problem;  // the failure or the server's refusal, when nothing was found
};

// Starts the discovery; when it ends, `message` is posted to `window` with the result as
// its lParam (taken with TakeSyncProbeResult). False when no thread could be started.
bool StartSyncProbe(HWND window, UINT message, SyncProbe probe);
std::unique_ptr<SyncProbeResult> TakeSyncProbeResult(LPARAM lParam);

}  // namespace mirt

#endif
