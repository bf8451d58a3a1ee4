// Helpers of the command tests: a fixture folder with stand-in programs, the command lines
// they recorded, and waiting for windows of another thread or process.
#ifndef MIRT_TESTS_CALENDAR_COMMANDS_COMMAND_TEST_SUPPORT_H
#define MIRT_TESTS_CALENDAR_COMMANDS_COMMAND_TEST_SUPPORT_H

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace mirt_test {

namespace fs = std::filesystem;

inline fs::path OwnDirectory() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path();
}

// Polls `done` for up to ten seconds (process starts under Wine are slow on a busy machine).
inline bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    Sleep(10);
  }
  return done();
}

// The lines a stand-in recorded, each its whole command line.
inline std::vector<std::string> RecordedLines(const fs::path& program) {
  std::ifstream in(program.string() + ".log", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline bool WaitForLines(const fs::path& program, std::size_t count) {
  return WaitUntil([&] { return RecordedLines(program).size() >= count; });
}

inline std::wstring Wide(const std::string& utf8) {
  std::wstring out(utf8.size() + 1, L'\0');
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out.data(), static_cast<int>(out.size()));
  out.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
  return out;
}

// The arguments after the program, as the C runtime splits the line.
inline std::vector<std::wstring> Arguments(const std::string& line) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(Wide(line).c_str(), &argc);
  std::vector<std::wstring> out;
  for (int i = 1; i < argc; ++i) out.push_back(argv[i]);
  LocalFree(argv);
  return out;
}

// A fixture folder (with a blank in its name) holding copies of the stand-in program.
class FixtureFolder {
 public:
  explicit FixtureFolder(const std::string& stem)
      : path_(fs::temp_directory_path() / (stem + " " + std::to_string(GetCurrentProcessId()))) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    fs::create_directories(path_);
  }
  ~FixtureFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }
  fs::path StandIn(const std::string& name) const {
    const fs::path target = path_ / name;
    fs::copy_file(OwnDirectory() / STANDIN_EXE, target, fs::copy_options::overwrite_existing);
    return target;
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  fs::path path_;
};

struct ClassSearch {
  const wchar_t* className;
  DWORD processId;
  std::vector<HWND> found;
};

inline BOOL CALLBACK CollectWindowOfClass(HWND window, LPARAM p) {
  auto& s = *reinterpret_cast<ClassSearch*>(p);
  wchar_t name[80];
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (GetClassNameW(window, name, 80) && wcscmp(name, s.className) == 0 &&
      (s.processId == 0 || pid == s.processId)) {
    s.found.push_back(window);
  }
  return TRUE;
}

// Top-level windows of a class, optionally of one process only.
inline std::vector<HWND> WindowsOfClass(const wchar_t* className, DWORD processId = 0) {
  ClassSearch search{className, processId, {}};
  EnumWindows(CollectWindowOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace mirt_test

#endif
