// Every setting the customiser shows, read from the two settings files with the readers
// the calendar and the list window use themselves, so that a broken value shows as what
// they make of it.
#ifndef MIRT_OPTIONS_SETTINGS_SNAPSHOT_H
#define MIRT_OPTIONS_SETTINGS_SNAPSHOT_H

#include "family/sections_layout.h"
#include "family/settings.h"
#include "engine/base/profile.h"

namespace mirt {

// Fills the sections from the files of the program folder of `programFile`: paths,
// style, env, folders, date formats, menu, both colour groups, both font groups and the
// list range. Returns false when the program's path does not fit its slots.
bool ReadSettingsSnapshot(const ProfileStore& profile, const char* programFile,
                          const SettingsMetrics& metrics, const SharedViews& views);

}  // namespace mirt

#endif
