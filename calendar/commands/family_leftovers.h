// What a stopped write of the family left beside its files, removed when the first
// calendar starts.
#ifndef MIRT_CALENDAR_COMMANDS_FAMILY_LEFTOVERS_H
#define MIRT_CALENDAR_COMMANDS_FAMILY_LEFTOVERS_H

#include "family/sections_layout.h"

namespace mirt {

// Removes the temporaries of killed writers (no other file) from the program folder, the
// schedule and birthday folders and the day-off files' folder.
void RemoveFamilyLeftovers(const PathSection& path);

}  // namespace mirt

#endif
