// Changing given keys of an ini file and nothing else: every other byte (lines, comments,
// blank lines, line ends, other keys, the engine's geometry keys) stays as it was.
#ifndef MIRT_OPTIONS_INI_EDIT_H
#define MIRT_OPTIONS_INI_EDIT_H

#include <string>
#include <vector>

namespace mirt {

struct IniEdit {
  std::string section;
  std::string key;
  std::string value;
};

// The file's bytes with each edit made. A key found (sections and keys compared without
// case, the first match as the profile reader takes it) keeps its line and the text up to
// the '=' and gets the new value; a missing key is added after the last line of its
// section that is not blank; a missing section is added at the end. New lines take the
// file's own line end (CRLF for a file without one).
std::string ApplyIniEdits(const std::string& text, const std::vector<IniEdit>& edits);

enum class IniWriteResult { Unchanged, Written, Failed };

// Reads the file (missing: empty), applies the edits and, when that changes anything,
// writes a new file beside it and moves it over the old one, so a failure leaves the old
// file whole (a read-only file is refused, nothing written). On failure `error`, when
// given, receives the system's code of the failed step.
IniWriteResult WriteIniEdits(const std::string& path, const std::vector<IniEdit>& edits,
                             unsigned long* error = nullptr);

}  // namespace mirt

#endif
