// Starting a program of the family: no separate application name, the command line as
// built, the caller's environment, directory and start-up information with its flags
// cleared.
#ifndef MIRT_FAMILY_WIN32_PROCESS_START_H
#define MIRT_FAMILY_WIN32_PROCESS_START_H

#include <windows.h>

#include <string>

namespace mirt {

// The process handle (the caller closes it), or null when the line is empty or the
// program could not be started.
HANDLE StartFamilyProcess(const std::string& commandLine);
// Starts it and lets go of it: the calendar does not wait for these programs.
void StartFamilyProgram(const std::string& commandLine);

}  // namespace mirt

#endif
