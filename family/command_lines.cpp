// The family's command lines with the program path quoted.
#include "family/command_lines.h"

#include <cstdio>

namespace mirt {

std::string QuotedPath(std::string_view program) {
  if (program.empty()) return {};
  for (char c : program) {
    // The cast keeps bytes from 0x80 up, such as Shift-JIS lead bytes, from turning negative where
    // char is signed and being refused by the test for control characters.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || b < 0x20 || b == 0x7F) return {};
  }
  std::string line = "\"";
  line += program;
  line += '"';
  return line;
}

namespace {

// The quoted program followed by a space and the argument; empty when unquotable.
std::string WithArgument(std::string_view program, const char* argument) {
  std::string line = QuotedPath(program);
  // A refused path stays empty here, so the caller never gets a line that starts with the
  // argument.
  if (line.empty()) return line;
  line += ' ';
  line += argument;
  return line;
}

}  // namespace

std::string ScheduleEditorCommandLine(std::string_view program, int kind) {
  return WithArgument(program, std::to_string(kind).c_str());
}

std::string EditorAtEntryCommandLine(std::string_view program, int kind, int year, int month,
                                     int day, int entry) {
  // Five ints of at most 11 characters, four separators and the NUL make 60 bytes, so the longer
  // form fits.
  char words[64];
  // Kind 0 leaves its word out: 2024, 3, 5 and entry 2 give "2024/03/05 2", while kind 3 gives "3
  // 2024/03/05 2".
  if (kind > 0)
    std::snprintf(words, sizeof words, "%d %04d/%02d/%02d %d", kind, year, month, day, entry);
  else
    std::snprintf(words, sizeof words, "%04d/%02d/%02d %d", year, month, day, entry);
  return WithArgument(program, words);
}

std::string CustomiserCommandLine(std::string_view program, int page) {
  return WithArgument(program, std::to_string(page).c_str());
}

std::string CalendarCommandLine(std::string_view program, int year, int month, int day) {
  char date[40];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", year, month, day);
  return WithArgument(program, date);
}

}  // namespace mirt
