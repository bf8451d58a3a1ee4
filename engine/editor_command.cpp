// The editor's command line. Inside double quotes the C runtime keeps every character but
// a quote, and a run of backslashes right before a quote halves; so the file's trailing
// backslashes (real ones, not Shift-JIS trail bytes) are doubled before the closing quote.
#include "engine/editor_command.h"

#include "engine/base/sjis_text.h"

namespace mirt {

namespace {

constexpr std::size_t kMaxCommandLine = 32767;  // CreateProcess's limit, with the NUL

// Number of backslash characters the text ends with, reading it as Shift-JIS.
std::size_t TrailingBackslashes(std::string_view text) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size();) {
    bool pair = IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
    run = !pair && text[i] == '\\' ? run + 1 : 0;
    i += pair ? 2 : 1;
  }
  return run;
}

}  // namespace

bool IsQuotablePath(std::string_view path) {
  if (path.empty()) return false;
  for (char c : path) {
    auto b = static_cast<unsigned char>(c);
    if (c == '"' || b < 0x20 || b == 0x7F) return false;
  }
  return true;
}

bool BuildEditorCommand(std::string_view program, std::string_view file, EditorCommand& out) {
  out = {};
  if (!IsQuotablePath(program) || !IsQuotablePath(file)) return false;
  std::string line = "\"";
  line += program;
  line += "\" \"";
  line += file;
  line.append(TrailingBackslashes(file), '\\');
  line += '"';
  if (line.size() >= kMaxCommandLine) return false;
  out.program = program;
  out.file = file;
  out.commandLine = std::move(line);
  return true;
}

}  // namespace mirt
