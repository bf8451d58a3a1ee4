// Starting a program of the family: no separate application name, the command line as
// built, the caller's environment, directory and start-up information with its flags
// cleared. A program that cannot be started is told, naming it and the system's reason.
#ifndef MIRT_FAMILY_WIN32_PROCESS_START_H
#define MIRT_FAMILY_WIN32_PROCESS_START_H

#include <windows.h>

#include <string>

namespace mirt {

// The process handle (the caller closes it), or null when the line is empty or the
// program could not be started; then `error`, when given, holds the system's reason.
HANDLE StartFamilyProcess(const std::string& commandLine, unsigned long* error = nullptr);

// As StartFamilyProcess; a program that does not start is told in a stop box owned by
// `owner`: "could not be started", the program's path and the system's reason.
HANDLE StartSiblingProcess(HWND owner, int localeFlag, const std::string& program,
                           const std::string& commandLine);
// Starts it and lets go of it: the calendar does not wait for these programs.
void StartSiblingProgram(HWND owner, int localeFlag, const std::string& program,
                         const std::string& commandLine);

}  // namespace mirt

#endif
