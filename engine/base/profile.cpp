// The portable profile store: ini files read and written with the rules of the system's
// private-profile functions, and the settings' decimal conversion.
#include "engine/base/profile.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/base/file_replace.h"
#include "engine/base/file_stamp.h"
#include "engine/base/sjis_text.h"

namespace mirt {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' ||
                        s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::vector<std::string> ReadLines(const char* file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// "[name]" gives name; anything else is not a section header.
bool SectionHeader(std::string_view line, std::string_view& name) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return false;
  std::size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(line.substr(1, close - 1));
  return true;
}

bool KeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return true;
}

// The lines of each file read, kept while the file stays as it was: start-up reads the same
// two files some two hundred times. Shared by the threads of a process.
class LineCache {
 public:
  std::vector<std::string> Lines(const char* file) {
    const FileStamp stamp = FileStampOf(file);
    std::lock_guard<std::mutex> lock(mutex_);
    Entry& entry = entries_[file];
    if (!entry.read || !(entry.stamp == stamp)) {
      entry.lines = stamp.exists ? ReadLines(file) : std::vector<std::string>();
      entry.stamp = stamp;
      entry.read = true;
    }
    return entry.lines;
  }
  void Forget(const char* file) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.erase(file);
  }

 private:
  struct Entry {
    bool read = false;
    FileStamp stamp;
    std::vector<std::string> lines;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

class FileStore final : public ProfileStore {
 public:
  int ReadString(const char* file, const char* section, const char* key, const char* fallback,
                 char* out, int size) const override {
    if (out == nullptr || size <= 0) return 0;
    std::string_view result = fallback ? Trim(fallback) : std::string_view();
    std::string found;
    bool inSection = false;
    for (const std::string& line : cache_.Lines(file)) {
      std::string_view name, k, v;
      if (SectionHeader(line, name)) {
        inSection = SameName(name, section);
      } else if (inSection && KeyLine(line, k, v) && SameName(k, key)) {
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
          v = v.substr(1, v.size() - 2);
        found.assign(v);
        result = found;
        break;
      }
    }
    return CopyCut(out, static_cast<std::size_t>(size), result);
  }

  bool WriteString(const char* file, const char* section, const char* key,
                   const char* value) override {
    cache_.Forget(file);
    std::vector<std::string> lines = ReadLines(file);
    const std::string entry = std::string(key) + "=" + value;
    bool inSection = false, done = false;
    std::size_t sectionEnd = std::string::npos;
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
      std::string_view name, k, v;
      if (SectionHeader(lines[i], name)) {
        if (inSection) break;
        inSection = SameName(name, section);
        if (inSection) sectionEnd = i + 1;
      } else if (inSection) {
        if (KeyLine(lines[i], k, v) && SameName(k, key)) {
          lines[i] = entry;
          done = true;
        } else if (!Trim(lines[i]).empty()) {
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
    // Written beside the old file and then moved over it, so a failed write keeps it.
    const std::string temp = std::string(file) + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      for (const std::string& line : lines) out << line << "\r\n";
      out.flush();
      if (!out) {
        std::remove(temp.c_str());
        return false;
      }
    }
    if (!ReplaceFileWithNew(temp.c_str(), file)) {
      std::remove(temp.c_str());
      return false;
    }
    return true;
  }

 private:
  mutable LineCache cache_;
};

}  // namespace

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
