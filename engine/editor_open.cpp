// OpenFileInEditor: the file handed to the configured editor program, refused when either
// path cannot be passed safely.
#include "engine/editor_command.h"
#include "engine/mirtcore.h"

extern "C" int OpenFileInEditor(const char* editorProgram, const char* fileName) {
  if (editorProgram == nullptr || fileName == nullptr) return 0;
  mirt::EditorCommand command;
  if (!mirt::BuildEditorCommand(editorProgram, fileName, command)) return 0;
  return mirt::StartEditorProcess(command) ? 1 : 0;
}
