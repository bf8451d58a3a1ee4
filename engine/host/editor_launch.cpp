// Starts the editor on Linux: posix_spawnp with the two paths as argv, no shell between.
// A detached thread waits for the child so that it does not stay behind as a zombie.
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/editor_command.h"

extern char** environ;

namespace mirt {

bool StartEditorProcess(const EditorCommand& command) {
  std::string program = command.program, file = command.file;
  char* argv[] = {program.data(), file.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace mirt
