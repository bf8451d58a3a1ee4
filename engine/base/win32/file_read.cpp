// Whole-file reads on Windows through the system's file API, shared with writers and
// with a replace that may come meanwhile.
#include <windows.h>

#include "engine/base/file_read.h"

namespace mirt {

bool ReadWholeFile(const char* path, std::string& bytes) {
  bytes.clear();
  if (path == nullptr) return false;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  char chunk[16384];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  CloseHandle(file);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace mirt
