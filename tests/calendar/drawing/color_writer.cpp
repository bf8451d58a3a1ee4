// Stand-in for a customiser in another process: writes one 32-bit word into the named
// Color section. Usage: color_writer OFFSET VALUE (decimal). Exits 0 when written.
#include <windows.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const long offset = std::strtol(argv[1], nullptr, 10);
  const unsigned long value = std::strtoul(argv[2], nullptr, 10);
  if (offset < 0 || offset > 1888 - 4) return 2;
  HANDLE section = OpenFileMappingA(FILE_MAP_WRITE, FALSE, "MirtShareColor");
  if (section == nullptr) return 1;
  void* view = MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, 0);
  if (view == nullptr) return 1;
  const DWORD word = value;
  std::memcpy(static_cast<char*>(view) + offset, &word, sizeof word);
  UnmapViewOfFile(view);
  CloseHandle(section);
  return 0;
}
