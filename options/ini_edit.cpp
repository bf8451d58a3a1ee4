// Byte-keeping edits of ini files.
#include "options/ini_edit.h"

#include <string_view>

#include "engine/base/file_read.h"
#include "engine/base/file_replace.h"
#include "engine/base/profile.h"

namespace mirt {
namespace {

std::string_view Trim(std::string_view s) { return TrimProfileText(s); }

// One line of the file: [begin, end) without its line end, which runs to next. CR LF, LF
// and CR each end a line, as the reader takes them.
struct Line {
  std::size_t begin, end, next;
};

std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t begin = i;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    const std::size_t end = i;
    if (i < text.size() && text[i] == '\r') {
      ++i;
      if (i < text.size() && text[i] == '\n') ++i;
    } else if (i < text.size()) {
      ++i;
    }
    lines.push_back({begin, end, i});
  }
  return lines;
}

// The file's own line end: that of its first line, CR LF for a file without one.
std::string LineEnd(const std::string& text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string::npos) return "\r\n";
  if (text[at] == '\n') return "\n";
  return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

// The reader looks only at the first section of a name, and there at the first line that
// names the key (with or without '='): that is the line changed, or the section the key
// is added to.
std::string ApplyOne(const std::string& text, const IniEdit& edit, const std::string& eol) {
  bool inFirst = false, found = false;
  std::size_t insertAt = std::string::npos;
  for (const Line& l : SplitLines(text)) {
    const std::string_view line(text.data() + l.begin, l.end - l.begin);
    std::string_view name;
    if (ProfileSectionHeader(line, name)) {
      if (inFirst) break;
      if (!found && SameProfileName(name, edit.section)) {
        inFirst = found = true;
        insertAt = l.next;
      }
      continue;
    }
    if (!inFirst || Trim(line).empty()) continue;
    if (SameProfileName(ProfileKeyName(line), edit.key)) {
      const std::size_t eq = line.find('=');
      std::size_t valueStart;
      std::string replacement = edit.value;
      if (eq == std::string_view::npos) {
        // A name without '=': the line becomes key=value where the name stood.
        valueStart = l.begin;
        while (valueStart < l.end && (text[valueStart] == ' ' || text[valueStart] == '\t'))
          ++valueStart;
        replacement = edit.key + "=" + edit.value;
      } else {
        // Keep "key=" and any blanks after it; replace the value up to the line end.
        valueStart = l.begin + eq + 1;
        while (valueStart < l.end && (text[valueStart] == ' ' || text[valueStart] == '\t'))
          ++valueStart;
      }
      return text.substr(0, valueStart) + replacement + text.substr(l.end);
    }
    insertAt = l.next;
  }
  std::string out = text;
  const std::string entry = edit.key + "=" + edit.value + eol;
  const bool endsLine = !out.empty() && (out.back() == '\n' || out.back() == '\r');
  if (insertAt != std::string::npos) {
    // The section's last line may lack a line end at the end of the file.
    if (insertAt == out.size() && !out.empty() && !endsLine) {
      out += eol;
      insertAt = out.size();
    }
    out.insert(insertAt, entry);
    return out;
  }
  if (!out.empty() && !endsLine) out += eol;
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

IniWriteResult WriteIniEdits(const std::string& path, const std::vector<IniEdit>& edits,
                             unsigned long* error) {
  std::string old;
  unsigned long readError = 0;
  // A file that is there but cannot be read is not rewritten from nothing: its other
  // settings would be lost.
  if (!ReadWholeFile(path, old, &readError) && !IsMissingFileError(readError)) {
    if (error != nullptr) *error = readError;
    return IniWriteResult::Failed;
  }
  const std::string text = ApplyIniEdits(old, edits);
  if (text == old) return IniWriteResult::Unchanged;
  const unsigned long failed = WriteFileReplacing(path.c_str(), text);
  if (error != nullptr) *error = failed;
  return failed == 0 ? IniWriteResult::Written : IniWriteResult::Failed;
}

}  // namespace mirt
