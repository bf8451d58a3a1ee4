// Named colour schemes kept as files in the program folder: "*.col" for the calendar,
// "*.scl" for the list window. A scheme file holds the same sections and keys as the
// settings file ([colorname], [shadow] for the calendar, [colorf], [colorb]), so it is
// read with the calendar's own scheme reader and its defaults.
#ifndef MIRT_OPTIONS_SCHEME_FILES_H
#define MIRT_OPTIONS_SCHEME_FILES_H

#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "options/ini_edit.h"
#include "options/option_set.h"

namespace mirt {

// ".col" for group 0, ".scl" for group 1.
const char* SchemeExtension(int group);

// Whether a scheme's file name (without folder and extension) is safe to make a file
// of: 1 to 64 characters of ASCII letters, digits, blanks, '-', '_', '(', ')' and '.',
// not starting with a blank or a dot.
bool IsSchemeFileName(const std::string& name);

// The scheme file's values set as the current values of the page's colour options.
void LoadSchemeIntoOptions(const ProfileStore& profile, const std::string& file, int group,
                           OptionSet& options);
// key = value of every colour option of the page, as a scheme file holds them.
std::vector<IniEdit> SchemeEdits(const OptionSet& options);
// Writes the page's colours into the scheme file (new file, then replacing the old).
IniWriteResult SaveScheme(const std::string& file, const OptionSet& options);

// Whether an option is one of the colour scheme's.
bool IsSchemeOption(const OptionEntry& entry);

}  // namespace mirt

#endif
