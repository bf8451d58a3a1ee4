// A later calendar process for the section tests: opens the sections, reports what it
// sees, and closes when the test tells it to.
#include <windows.h>

#include <cstdio>

#include "family/win32/shared_sections.h"

using namespace mirt;

// Usage: section_peer REPORT_FILE. Writes the raw bytes of the eleven sections as opened,
// signals "MirtTestPeerReady", waits for "MirtTestPeerRelease", then appends the instance
// count it sees at close and whether it was the last calendar.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, "MirtTestPeerReady");
  HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, "MirtTestPeerRelease");
  if (!ready || !release) return 2;
  SectionSet g;
  if (!OpenSharedSections(g)) {
    SetEvent(ready);
    return 3;
  }
  FILE* report = std::fopen(argv[1], "wb");
  if (!report) return 4;
  const void* views[kSectionCount] = {g.views.day, g.views.dat,   g.views.path,  g.views.color,
                                      g.views.font, g.views.dateTp, g.views.style, g.views.env,
                                      g.views.mirt, g.views.ovl,   g.views.menu};
  for (int i = 0; i < kSectionCount; ++i) std::fwrite(views[i], 1, kSectionSizes[i], report);
  std::fflush(report);
  SetEvent(ready);
  WaitForSingleObject(release, 60000);
  std::int32_t seen = g.views.mirt->instanceCount;
  std::int32_t wasLast = LeaveInstanceCount(g) ? 1 : 0;
  std::fwrite(&seen, sizeof seen, 1, report);
  std::fwrite(&wasLast, sizeof wasLast, 1, report);
  std::fclose(report);
  ReleaseSharedSections(g);
  return 0;
}
