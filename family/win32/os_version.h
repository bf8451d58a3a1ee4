// The system the program runs on, as the version functions report it.
#ifndef MIRT_FAMILY_WIN32_OS_VERSION_H
#define MIRT_FAMILY_WIN32_OS_VERSION_H

namespace mirt {

// False on Win32s and on Windows NT before 3.51, where the family's programs do not run.
bool SystemAccepted();
// Windows NT before 4.0, whose frames the window sizes count differently.
bool IsOldNt();

}  // namespace mirt

#endif
