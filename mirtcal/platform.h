// What mirtcal needs from the platform: its own folder and a stdout that takes UTF-8
// bytes as they are.
#ifndef MIRTCAL_PLATFORM_H
#define MIRTCAL_PLATFORM_H

#include <string>

namespace mirtcal {

// The directory of the running executable, "" when it cannot be found.
std::string ProgramDirectory();

// Makes stdout binary and, on a console, UTF-8.
void PrepareUtf8Output();

}  // namespace mirtcal

#endif
