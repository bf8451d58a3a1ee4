// The eleven named sections over the paging file and the mutex "MirtMutex": created and
// filled by the first calendar, opened by later ones, released after the message loop.
#ifndef MIRT_FAMILY_WIN32_SHARED_SECTIONS_H
#define MIRT_FAMILY_WIN32_SHARED_SECTIONS_H

#include <string>
#include <vector>

#include "family/win32/section_set.h"

namespace mirt {

// Creates the mutex "MirtMutex" owned by this process. False (no handle kept) when it
// exists already: another calendar is starting as the first one.
bool ClaimFirstInstance(SectionSet& g);
// First calendar: mutex (owned, unless ClaimFirstInstance made it), sections, views, instanceCount = 0, then the settings
// composed from programFile (the module's own path when null). Returns false when a
// section could not be made, or when the program's path does not fit its slots (the
// settings are not filled then); refused path settings are listed in `refused`.
bool CreateSharedSections(SectionSet& g, const char* programFile = nullptr,
                          std::vector<std::string>* refused = nullptr);
// Later calendar: opens the sections by name and raises instanceCount. Returns false when
// a section does not exist.
bool OpenSharedSections(SectionSet& g);
// A sibling program (an editor, the customiser): opens the sections of the running
// calendars by name without counting itself as a calendar. False, with nothing kept, when
// they do not exist.
bool OpenSiblingSections(SectionSet& g);
void MapSharedSections(SectionSet& g);
// Unmaps the views and closes the section handles and the mutex.
void ReleaseSharedSections(SectionSet& g);
// At close: lowers instanceCount when other calendars run. Returns true when this process
// was the only calendar. Two calendars closing at once cannot both lower the count.
bool LeaveInstanceCount(SectionSet& g);

}  // namespace mirt

#endif
