// Paths in the system's ANSI code page, as the family's file functions and the shared
// sections hold them. Where the long path holds a character that code page cannot write,
// its short (8.3) form stands in when that one can be written.
#ifndef MIRT_ENGINE_BASE_WIN32_ANSI_PATH_H
#define MIRT_ENGINE_BASE_WIN32_ANSI_PATH_H

#include <string>
#include <string_view>

namespace mirt {

// Strict conversion into the ANSI code page: false (ansi untouched) when a character has
// no exact counterpart there, where the system would write '?' or a look-alike.
bool AnsiFromWide(std::wstring_view wide, std::string& ansi);
// ANSI text as the wide API spells it.
std::wstring WideFromAnsi(std::string_view ansi);

struct AnsiPath {
  bool usable = false;  // false: neither the long nor a short form can be written
  std::string ansi;     // the path to use, when usable
  std::wstring wide;    // the long path as the wide API gives it
};

// The short form of a path, "" when the system has none.
std::wstring SystemShortPath(const std::wstring& path);
using ShortPathFunction = std::wstring (*)(const std::wstring& path);

// The long path when the code page writes it, else its short form when that one is
// written cleanly.
AnsiPath AnsiPathOf(const std::wstring& wide, ShortPathFunction shortPath = SystemShortPath);

// A file to be written, which may not exist yet: as AnsiPathOf, or else the short form of
// its folder with the name as it is, when both can be written.
AnsiPath AnsiPathForWriting(const std::wstring& wide, ShortPathFunction shortPath = SystemShortPath);

}  // namespace mirt

#endif
