// Starting the family's programs.
#include "family/win32/process_start.h"

#include <vector>

#include "family/win32/folder_refusal.h"
#include "family/win32/tell_user.h"

namespace mirt {

// Starts a program in three layers: StartFamilyProcess creates it and returns the process handle,
// StartSiblingProcess adds the error box, and StartSiblingProgram closes the handle at once. The
// reason travels through `error`, read right after the failed call, because later system calls
// could overwrite the last error.
HANDLE StartFamilyProcess(const std::string& commandLine, unsigned long* error) {
  // Set beforehand so that an empty command line, which reaches no system call, still gives a
  // reason to show.
  if (error != nullptr) *error = ERROR_FILE_NOT_FOUND;
  if (commandLine.empty()) return nullptr;
  // CreateProcessA takes the command line as a writable buffer, hence the terminated copy.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  startup.dwFlags = 0;  // its show-window and standard-handle fields are not passed on
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    if (error != nullptr) *error = GetLastError();
    return nullptr;
  }
  if (error != nullptr) *error = 0;
  CloseHandle(process.hThread);
  return process.hProcess;
}

HANDLE StartSiblingProcess(HWND owner, int localeFlag, const std::string& program,
                           const std::string& commandLine) {
  unsigned long error = 0;
  HANDLE process = StartFamilyProcess(commandLine, &error);
  if (process == nullptr) {
    TellUser(owner, BoxKind::Error, SiblingStartFailureText(localeFlag, program, error));
  }
  return process;
}

void StartSiblingProgram(HWND owner, int localeFlag, const std::string& program,
                         const std::string& commandLine) {
  // Closing the handle does not end the program.
  if (HANDLE process = StartSiblingProcess(owner, localeFlag, program, commandLine))
    CloseHandle(process);
}

}  // namespace mirt
