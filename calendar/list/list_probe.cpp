// The test switch that lets a test read the list window's state back.
#include "calendar/list/list_probe.h"

#include <atomic>

#include "calendar/list/list_state.h"

namespace mirt {

namespace {
// Copies the list window's state into the caller's ListProbe while a process-wide switch is on.
// The switch is atomic, so one thread may set it while another answers.
std::atomic<bool> probing{false};
}

void EnableListProbe(bool on) { probing = on; }
bool ListProbeEnabled() { return probing; }

LRESULT AnswerListProbe(LPARAM lParam) {
  auto* probe = reinterpret_cast<ListProbe*>(lParam);
  // Nothing is written in either case, so a result of 0 means the probe still holds what the
  // caller put there.
  if (!probing || probe == nullptr) return 0;
  const ListWindowState& s = ListState();
  probe->lines = s.content.lines;
  probe->topLine = s.topLine;
  probe->initialTopLine = s.initialTopLine;
  probe->selectedHeadingLine = s.content.selectedHeadingLine;
  probe->chosenLine = s.chosenLine;
  probe->visibleLines = s.visibleLines;
  probe->headingHeight = s.headingHeight;
  probe->entryHeight = s.entryHeight;
  return 1;
}

}  // namespace mirt
