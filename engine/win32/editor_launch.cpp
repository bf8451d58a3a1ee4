// Starts the editor on Windows: CreateProcessA with the quoted command line and no
// separate application name, the caller's start-up information with its flags cleared.
#include <windows.h>

#include <vector>

#include "engine/editor_command.h"

namespace mirt {

bool StartEditorProcess(const EditorCommand& command) {
  std::vector<char> line(command.commandLine.begin(), command.commandLine.end());
  line.push_back('\0');
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  startup.dwFlags = 0;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace mirt
