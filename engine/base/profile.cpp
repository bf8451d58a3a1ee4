// The portable profile store: ini files read and written with the rules of the system's
// private-profile functions, and the settings' decimal conversion.
#include "engine/base/profile.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/base/file_read.h"
#include "engine/base/file_replace.h"
#include "engine/base/file_stamp.h"
#include "engine/base/sjis_text.h"

namespace mirt {
namespace {

// Blanks as the system's profile reader counts them: the C blanks and the DOS end-of-file
// mark 0x1A, which old editors leave at the end of a file.
constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' ||
         c == '\x1A';
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Up to the first NUL: a value or name holding one ends there.
std::string_view BeforeNul(std::string_view s) { return s.substr(0, s.find('\0')); }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The file's bytes; a file that cannot be read reads as empty.
std::string ReadWhole(const char* file) {
  std::string text;
  ReadWholeFile(file, text);
  return text;
}

// Lines as the reader sees them: any run of CR and LF ends a line (so CR-only files and
// blank lines alike), and each line is trimmed of blanks; empty lines are dropped.
std::vector<std::string_view> ReaderLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    const std::string_view line = TrimBlanks(text.substr(start, i - start));
    while (i < text.size() && (text[i] == '\r' || text[i] == '\n')) ++i;
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// A trimmed line that starts with '[' and holds a ']' names a section: the text between the
// '[' and the last ']', trimmed.
bool SectionHeader(std::string_view trimmed, std::string_view& name) {
  if (trimmed.empty() || trimmed.front() != '[') return false;
  const std::size_t close = trimmed.rfind(']');
  if (close == std::string_view::npos) return false;
  name = TrimBlanks(trimmed.substr(1, close - 1));
  return true;
}

// Any other line is a key: the name before the first '=' (trimmed) and the value after it
// (trimmed); a line without '=' is a name that has no value.
struct KeyLine {
  std::string_view name;
  std::string_view value;
  bool hasValue = false;
};

KeyLine SplitKey(std::string_view trimmed) {
  KeyLine k;
  const std::size_t eq = trimmed.find('=');
  if (eq == std::string_view::npos) {
    k.name = trimmed;
    return k;
  }
  k.name = TrimBlanks(trimmed.substr(0, eq));
  k.value = TrimBlanks(trimmed.substr(eq + 1));
  k.hasValue = true;
  return k;
}

// One file as the reader holds it. Keys before the first header belong to a section with
// an empty name. A section that appears twice is kept twice; lookups find the first.
struct Profile {
  struct Key {
    std::string name;
    std::string value;
    bool hasValue = false;
  };
  struct Section {
    std::string name;
    std::vector<Key> keys;
  };
  std::vector<Section> sections;

  static Profile Parse(std::string_view text) {
    Profile p;
    p.sections.push_back({});
    for (std::string_view line : ReaderLines(text)) {
      std::string_view name;
      if (SectionHeader(line, name)) {
        p.sections.push_back({std::string(BeforeNul(name)), {}});
        continue;
      }
      const KeyLine k = SplitKey(line);
      p.sections.back().keys.push_back(
          {std::string(BeforeNul(k.name)), std::string(BeforeNul(k.value)), k.hasValue});
    }
    return p;
  }

  // The value of the key in the first section of that name; null when the key is missing
  // there or has no '='.
  const std::string* Find(std::string_view section, std::string_view key) const {
    for (const Section& s : sections) {
      if (!SameName(s.name, section)) continue;
      for (const Key& k : s.keys)
        if (SameName(k.name, key)) return k.hasValue ? &k.value : nullptr;
      return nullptr;
    }
    return nullptr;
  }
};

// The parsed content of each file read, kept while the file stays as it was: start-up reads
// the same two files some two hundred times. Shared by the threads of a process.
class ProfileCache {
 public:
  std::shared_ptr<const Profile> Of(const char* file) {
    const FileStamp stamp = FileStampOf(file);
    std::lock_guard<std::mutex> lock(mutex_);
    Entry& entry = entries_[file];
    if (entry.profile == nullptr || !(entry.stamp == stamp)) {
      entry.profile = std::make_shared<const Profile>(
          Profile::Parse(stamp.exists ? ReadWhole(file) : std::string()));
      entry.stamp = stamp;
    }
    return entry.profile;
  }
  void Forget(const char* file) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.erase(file);
  }

 private:
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const Profile> profile;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

// A default loses its trailing spaces (its first character always stays).
std::string_view TrimFallback(const char* fallback) {
  std::string_view f = fallback != nullptr ? std::string_view(fallback) : std::string_view();
  while (f.size() > 1 && f.back() == ' ') f.remove_suffix(1);
  return f;
}

// One pair of quotes around the whole text goes.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The file's lines for a rewrite: CR LF, LF and CR each end one line.
std::vector<std::string> WriterLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    lines.push_back(text.substr(start, i - start));
    if (i < text.size() && text[i] == '\r') {
      ++i;
      if (i < text.size() && text[i] == '\n') ++i;
    } else if (i < text.size()) {
      ++i;
    }
  }
  return lines;
}

class FileStore final : public ProfileStore {
 public:
  int ReadString(const char* file, const char* section, const char* key, const char* fallback,
                 char* out, int size) const override {
    if (out == nullptr || size <= 0) return 0;
    const std::shared_ptr<const Profile> profile = cache_.Of(file);
    const std::string* found =
        profile->Find(TrimBlanks(section ? section : ""), TrimBlanks(key ? key : ""));
    const std::string_view value = found ? std::string_view(*found) : TrimFallback(fallback);
    return CopyCut(out, static_cast<std::size_t>(size), Unquote(value));
  }

  bool WriteString(const char* file, const char* section, const char* key,
                   const char* value) override {
    cache_.Forget(file);
    std::vector<std::string> lines = WriterLines(ReadWhole(file));
    const std::string entry = std::string(key) + "=" + value;
    bool inSection = false, seen = false, done = false;
    std::size_t sectionEnd = std::string::npos;
    // The key is written where the reader looks: in the first section of that name.
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
      const std::string_view trimmed = TrimBlanks(lines[i]);
      std::string_view name;
      if (SectionHeader(trimmed, name)) {
        if (inSection) break;
        inSection = !seen && SameName(name, section);
        if (inSection) {
          seen = true;
          sectionEnd = i + 1;
        }
      } else if (inSection && !trimmed.empty()) {
        if (SameName(SplitKey(trimmed).name, key)) {
          lines[i] = entry;
          done = true;
        } else {
          sectionEnd = i + 1;
        }
      }
    }
    if (!done) {
      if (sectionEnd == std::string::npos) {
        lines.push_back(std::string("[") + section + "]");
        lines.push_back(entry);
      } else {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
      }
    }
    std::string text;
    for (const std::string& line : lines) {
      text += line;
      text += "\r\n";
    }
    // Written beside the old file and then moved over it, so a failed write keeps it.
    return WriteFileReplacing(file, text) == 0;
  }

 private:
  mutable ProfileCache cache_;
};

}  // namespace

std::string_view TrimProfileText(std::string_view s) { return TrimBlanks(s); }

bool SameProfileName(std::string_view a, std::string_view b) { return SameName(a, b); }

bool ProfileSectionHeader(std::string_view line, std::string_view& name) {
  return SectionHeader(TrimBlanks(line), name);
}

std::string_view ProfileKeyName(std::string_view line) { return SplitKey(TrimBlanks(line)).name; }

ProfileStore& FileProfileStore() {
  static FileStore store;
  return store;
}

int ParseDecimal(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace mirt
