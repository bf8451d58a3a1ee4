// Starting the family's programs.
#include "family/win32/process_start.h"

#include <vector>

namespace mirt {

HANDLE StartFamilyProcess(const std::string& commandLine) {
  if (commandLine.empty()) return nullptr;
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  startup.dwFlags = 0;  // its show-window and standard-handle fields are not passed on
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return nullptr;
  CloseHandle(process.hThread);
  return process.hProcess;
}

void StartFamilyProgram(const std::string& commandLine) {
  if (HANDLE process = StartFamilyProcess(commandLine)) CloseHandle(process);
}

}  // namespace mirt
