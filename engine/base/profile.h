// Windows profile (ini) files: the reader and writer the settings and the stored window
// geometry go through. The Win32 build uses the system's private-profile functions; the
// portable store reads and writes the same files with the same rules.
#ifndef MIRT_ENGINE_BASE_PROFILE_H
#define MIRT_ENGINE_BASE_PROFILE_H

#include <string>
#include <string_view>

namespace mirt {

class ProfileStore {
 public:
  virtual ~ProfileStore() = default;
  // As GetPrivateProfileStringA: any run of CR and LF ends a line; blanks (0x1A among
  // them) around names and values do not count; section and key compare without case;
  // only the first section of a name is read; one pair of surrounding quotes is removed;
  // a missing file, section or key, or a key line without '=', gives `fallback` (less its
  // trailing spaces). The text is cut to size - 1 bytes without splitting a double-byte
  // character. Returns the length copied.
  virtual int ReadString(const char* file, const char* section, const char* key,
                         const char* fallback, char* out, int size) const = 0;
  // Writes key = value into the section, creating file and section as needed.
  virtual bool WriteString(const char* file, const char* section, const char* key,
                           const char* value) = 0;
};

// The portable store, working on files directly.
ProfileStore& FileProfileStore();
// The store of this platform: the system's functions on Windows, the portable one elsewhere.
ProfileStore& SystemProfileStore();

// The line rules shared by the readers and writers of these files: blanks (with the
// end-of-file mark 0x1A) trimmed, section and key names compared without case, a trimmed
// line from '[' to its last ']' a section header.
std::string_view TrimProfileText(std::string_view s);
bool SameProfileName(std::string_view a, std::string_view b);
bool ProfileSectionHeader(std::string_view line, std::string_view& name);
// The key a line that is no header names: the text before its first '=' (the whole line
// without one), trimmed.
std::string_view ProfileKeyName(std::string_view line);

// The settings' decimal conversion: leading blanks and a sign allowed, reading stops at
// the first non-digit, no digits give 0. Saturates instead of overflowing.
int ParseDecimal(const char* text);

}  // namespace mirt

#endif
