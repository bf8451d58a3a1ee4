// The names of the temporary files a replacing write makes beside its target, and how such
// a file is told apart from every other file of a folder when one is left behind.
#ifndef MIRT_ENGINE_BASE_REPLACE_NAMES_H
#define MIRT_ENGINE_BASE_REPLACE_NAMES_H

#include <string>
#include <string_view>

namespace mirt {

// target + "." + the writer's process id and a number of that process's own, in hex, +
// ".new": two writers never share a temporary, and a temporary names the process that
// made it.
std::string TemporaryName(std::string_view target, unsigned long writer, unsigned long number);

struct TemporaryOf {
  std::string target;         // the name of the file the temporary was to replace
  unsigned long writer = 0;   // the process that made it; 0 for an older kind
  bool older = false;         // target + ".new", as earlier versions named every temporary
};

// Whether `name` (a file name without its folder) is one of the temporaries above, or the
// ".new" beside a ".cal" or ".ini" file of earlier versions; `of` tells whose.
bool ParseTemporaryName(std::string_view name, TemporaryOf& of);

}  // namespace mirt

#endif
