// Discovery over WinHTTP on a worker thread.
#include "customiser/sync_probe.h"

#include <process.h>

#include <utility>

#include "sync/win32/winhttp_transport.h"

namespace mirt {
namespace {

// Runs the calendar discovery on a worker thread and hands the outcome to a window as a posted
// message. StartSyncProbe passes a heap ProbeJob to RunProbe, which owns it from then on, fills a
// SyncProbeResult and posts its pointer. The receiver must pass that lParam to TakeSyncProbeResult
// exactly once, as this makes it the owner.
struct ProbeJob {
  HWND window;
  UINT message;
  SyncProbe probe;
};

unsigned __stdcall RunProbe(void* param) {
  std::unique_ptr<ProbeJob> job(static_cast<ProbeJob*>(param));
  auto result = std::make_unique<SyncProbeResult>();
  {
    sync::WinHttpOptions options;
    options.user = job->probe.user;
    options.password = std::move(job->probe.password);
    options.timeoutMilliseconds = kSyncProbeTimeoutMilliseconds;
    sync::WinHttpTransport transport(std::move(options));
    sync::DavClient client(transport, job->probe.url);
    result->found = sync::DiscoverCalendars(client, job->probe.url, result->calendars, result->problem);
  }
  // A page gone meanwhile (the program ending) takes nothing.
  if (PostMessageW(job->window, job->message, 0, reinterpret_cast<LPARAM>(result.get())))
    result.release();
  return 0;
}

}  // namespace

bool StartSyncProbe(HWND window, UINT message, SyncProbe probe) {
  auto job = std::make_unique<ProbeJob>(ProbeJob{window, message, std::move(probe)});
  const uintptr_t thread = _beginthreadex(nullptr, 0, RunProbe, job.get(), 0, nullptr);
  if (thread == 0) return false;
  // The running thread frees the job; without a thread, the return above frees it.
  job.release();
  CloseHandle(reinterpret_cast<HANDLE>(thread));
  return true;
}

std::unique_ptr<SyncProbeResult> TakeSyncProbeResult(LPARAM lParam) {
  return std::unique_ptr<SyncProbeResult>(reinterpret_cast<SyncProbeResult*>(lParam));
}

}  // namespace mirt
