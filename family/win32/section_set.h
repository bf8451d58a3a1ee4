// One process's hold on the family's shared state: the handles of the eleven sections,
// their views, and the mutex "MirtMutex" when this process made it.
#ifndef MIRT_FAMILY_WIN32_SECTION_SET_H
#define MIRT_FAMILY_WIN32_SECTION_SET_H

#include <windows.h>

#include "family/sections_layout.h"

namespace mirt {

struct SectionSet {
  HANDLE sectionHandle[kSectionCount] = {};
  SharedViews views;
  HANDLE mutex = nullptr;
};

}  // namespace mirt

#endif
