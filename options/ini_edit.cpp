// Byte-keeping edits of ini files.
#include "options/ini_edit.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/base/file_replace.h"
#include "engine/base/profile.h"

namespace mirt {
namespace {

std::string_view Trim(std::string_view s) { return TrimProfileText(s); }

// One line of the file: [begin, end) without its line end, which runs to next.
struct Line {
  std::size_t begin, end, next;
};

std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::size_t next = nl == std::string::npos ? text.size() : nl + 1;
    std::size_t end = nl == std::string::npos ? text.size() : nl;
    if (end > pos && text[end - 1] == '\r') --end;
    lines.push_back({pos, end, next});
    pos = next;
  }
  return lines;
}

std::string LineEnd(const std::string& text) {
  std::size_t nl = text.find('\n');
  if (nl == std::string::npos) return "\r\n";
  return nl > 0 && text[nl - 1] == '\r' ? "\r\n" : "\n";
}

std::string ApplyOne(const std::string& text, const IniEdit& edit, const std::string& eol) {
  const std::vector<Line> lines = SplitLines(text);
  bool inSection = false;
  int matches = 0;  // sections of that name seen so far; new keys go into the first
  std::size_t insertAt = std::string::npos;
  for (const Line& l : lines) {
    std::string_view line(text.data() + l.begin, l.end - l.begin);
    std::string_view name;
    if (ProfileSectionHeader(line, name)) {
      inSection = SameProfileName(name, edit.section);
      if (inSection && ++matches == 1) insertAt = l.next;
      continue;
    }
    if (!inSection) continue;
    std::size_t eq = line.find('=');
    if (eq != std::string_view::npos && SameProfileName(Trim(line.substr(0, eq)), edit.key)) {
      // Keep "key=" and any blanks after it; replace the value up to the line end.
      std::size_t valueStart = l.begin + eq + 1;
      while (valueStart < l.end && (text[valueStart] == ' ' || text[valueStart] == '\t'))
        ++valueStart;
      std::string out = text.substr(0, valueStart);
      out += edit.value;
      out += text.substr(l.end);
      return out;
    }
    if (matches == 1 && !Trim(line).empty()) insertAt = l.next;
  }
  std::string out = text;
  const std::string entry = edit.key + "=" + edit.value + eol;
  if (insertAt != std::string::npos) {
    // The section's last line may lack a line end at the end of the file.
    if (insertAt == out.size() && !out.empty() && out.back() != '\n') {
      out += eol;
      insertAt = out.size();
    }
    out.insert(insertAt, entry);
    return out;
  }
  if (!out.empty() && out.back() != '\n') out += eol;
  out += "[" + edit.section + "]" + eol + entry;
  return out;
}

}  // namespace

std::string ApplyIniEdits(const std::string& text, const std::vector<IniEdit>& edits) {
  const std::string eol = LineEnd(text);
  std::string out = text;
  for (const IniEdit& e : edits) out = ApplyOne(out, e, eol);
  return out;
}

IniWriteResult WriteIniEdits(const std::string& path, const std::vector<IniEdit>& edits) {
  std::string old;
  {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    old = s.str();
  }
  const std::string text = ApplyIniEdits(old, edits);
  if (text == old) return IniWriteResult::Unchanged;
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      return IniWriteResult::Failed;
    }
  }
  if (!ReplaceFileWithNew(temp.c_str(), path.c_str())) {
    std::remove(temp.c_str());
    return IniWriteResult::Failed;
  }
  return IniWriteResult::Written;
}

}  // namespace mirt
