// One reading of the system's version for the start gate and the frame sizes.
#include "family/win32/os_version.h"

#include <windows.h>

namespace mirt {
namespace {

OSVERSIONINFOA SystemVersion() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  GetVersionExA(&version);
  return version;
}

}  // namespace

bool SystemAccepted() {
  const OSVERSIONINFOA version = SystemVersion();
  if (version.dwPlatformId == VER_PLATFORM_WIN32s) return false;
  if (version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion < 4 &&
      version.dwMinorVersion < 51) {
    return false;
  }
  return true;
}

bool IsOldNt() {
  const OSVERSIONINFOA version = SystemVersion();
  return version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion < 4;
}

}  // namespace mirt
