// Stand-in editor for the Windows start test: creates the one file it is given, and
// nothing when the command line split into any other number of arguments.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 1;
  std::FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr) return 1;
  std::fclose(f);
  return 0;
}
