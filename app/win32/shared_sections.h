// The eleven named sections over the paging file and the mutex "MirtMutex": created and
// filled by the first calendar, opened by later ones, released after the message loop.
#ifndef MIRT_APP_WIN32_SHARED_SECTIONS_H
#define MIRT_APP_WIN32_SHARED_SECTIONS_H

#include "app/win32/app_globals.h"

namespace mirt {

// First calendar: mutex (owned), sections, views, instanceCount = 0, then the settings.
// Returns false when the program's path does not fit its slots (nothing is filled then).
bool CreateSharedSections(AppGlobals& g);
// Later calendar: opens the sections by name and raises instanceCount. Returns false when
// a section does not exist.
bool OpenSharedSections(AppGlobals& g);
void MapSharedSections(AppGlobals& g);
void ReleaseSharedSections(AppGlobals& g);

}  // namespace mirt

#endif
