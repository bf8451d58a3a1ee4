// Settings of the calendar: every file name composed from the program's own location, and
// the Style, Env, directory, date-format and menu settings read from "Mirt.ini" and
// "Quib.ini" into the shared sections.
#ifndef MIRT_FAMILY_SETTINGS_H
#define MIRT_FAMILY_SETTINGS_H

#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "family/sections_layout.h"

namespace mirt {

// System metrics behind the computed defaults of "hdt", "hwk" and "hbt".
struct SettingsMetrics {
  int captionHeight = 18;
  int horizontalScrollHeight = 16;
};

// Fills the Path section's file names and the default birthday tune from the program's
// full path. Returns false, leaving the sections untouched, when a composed name would not
// fit its 260-byte slot.
bool ComposePaths(const char* programFile, PathSection& path, EnvSection& env);

void ReadStyleSettings(const ProfileStore& profile, const PathSection& path,
                       const SettingsMetrics& metrics, StyleSection& style);
void ReadEnvSettings(const ProfileStore& profile, const PathSection& path, EnvSection& env);
// Directories, editor and birthday tune. A path setting too long for its slot keeps its
// default; the keys refused so are returned, for the caller to report.
std::vector<std::string> ReadDirectorySettings(const ProfileStore& profile, PathSection& path,
                                               EnvSection& env);
void ReadDateFormats(const ProfileStore& profile, const PathSection& path, DateTpSection& dateTp);
void ReadMenuSettings(const ProfileStore& profile, const PathSection& path, MenuSection& menu);

// The Style section's derived fields (header height, window style) from its switches and
// band heights.
void UpdateDerivedStyle(StyleSection& style);

// Everything above in order, as the first calendar fills the sections. Returns false when
// the program's path does not fit (nothing is filled); refused keys go to `refused`.
bool FillSettingsSections(const ProfileStore& profile, const char* programFile,
                          const SettingsMetrics& metrics, const SharedViews& views,
                          std::vector<std::string>* refused);

}  // namespace mirt

#endif
