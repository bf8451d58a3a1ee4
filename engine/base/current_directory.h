// The process's current directory, against which a relative path is taken. Each platform
// provides its own implementation.
#ifndef MIRT_ENGINE_BASE_CURRENT_DIRECTORY_H
#define MIRT_ENGINE_BASE_CURRENT_DIRECTORY_H

#include <string>

namespace mirt {

// The current directory as the system gives it; empty when it cannot be read.
std::string CurrentDirectory();

}  // namespace mirt

#endif
