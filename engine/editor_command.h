// Starting the configured text editor on a file: the command line is built here, portably,
// with both paths quoted; each platform starts it in its own editor_launch.cpp.
#ifndef MIRT_ENGINE_EDITOR_COMMAND_H
#define MIRT_ENGINE_EDITOR_COMMAND_H

#include <string>
#include <string_view>

namespace mirt {

struct EditorCommand {
  std::string program;
  std::string file;
  // "program" "file", as CreateProcess and the C runtime split it back into the two paths
  std::string commandLine;
};

// A path can be quoted when it is not empty and holds no double quote (which no quoting
// can carry on Windows) and no control character.
bool IsQuotablePath(std::string_view path);

// Fills the command; false (and an empty command) when a path cannot be quoted or the
// line would exceed what CreateProcess takes.
bool BuildEditorCommand(std::string_view program, std::string_view file, EditorCommand& out);

// Starts the program without waiting for it. True when it was started.
bool StartEditorProcess(const EditorCommand& command);

}  // namespace mirt

#endif
