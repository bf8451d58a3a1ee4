// Whole-file reads on the host through stdio.
#include <cstdio>

#include "engine/base/file_read.h"

namespace mirt {

bool ReadWholeFile(const char* path, std::string& bytes) {
  bytes.clear();
  if (path == nullptr) return false;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  char chunk[16384];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  // fread returns 0 both at the end of the file and on an error, so only ferror tells a whole read
  // from one cut short.
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace mirt
