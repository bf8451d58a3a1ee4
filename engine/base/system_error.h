// The system's own words for an error code (GetLastError on Windows, errno elsewhere) and
// its number, as "words (N)", in the family's text (Shift-JIS on Windows); the number in
// parentheses alone when it has no words.
#ifndef MIRT_ENGINE_BASE_SYSTEM_ERROR_H
#define MIRT_ENGINE_BASE_SYSTEM_ERROR_H

#include <string>

namespace mirt {

std::string SystemErrorWords(unsigned long code);

}  // namespace mirt

#endif
