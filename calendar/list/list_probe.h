// Reading the list window's lines and scroll state back, for tests of the window itself.
// Off unless the process turns it on; the list thread answers it, so the test reads a
// consistent state without touching the list thread's data.
#ifndef MIRT_CALENDAR_LIST_LIST_PROBE_H
#define MIRT_CALENDAR_LIST_LIST_PROBE_H

#include <windows.h>

#include <string>
#include <vector>

namespace mirt {

// Sent with lParam pointing at a ListProbe; answered 1 when probing is on, else 0.
constexpr UINT WM_LIST_PROBE = WM_APP + 0x311;

struct ListProbe {
  std::vector<std::string> lines;  // Shift-JIS, headings with their ":" and class digit
  int topLine = 0;
  int initialTopLine = 0;
  int selectedHeadingLine = 0;
  int chosenLine = -1;
  int visibleLines = 0;
  int headingHeight = 0;
  int entryHeight = 0;
};

// The test switch: the list window of this process answers WM_LIST_PROBE.
void EnableListProbe(bool on);
bool ListProbeEnabled();
// The window procedure's answer: fills *probe from the state.
LRESULT AnswerListProbe(LPARAM probe);

}  // namespace mirt

#endif
