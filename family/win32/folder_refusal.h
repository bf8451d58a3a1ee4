// The message boxes of a folder name the code page cannot write (at start, or typed in the
// customiser) and of a sibling program that could not be started.
#ifndef MIRT_FAMILY_WIN32_FOLDER_REFUSAL_H
#define MIRT_FAMILY_WIN32_FOLDER_REFUSAL_H

#include <windows.h>

#include <string>

namespace mirt {

// The heading, the folder as the wide API spells it, the reason; at start also that the
// program ends without writing anything.
std::wstring UnwritableFolderText(int localeFlag, const std::wstring& folder, bool atStart);
void ShowUnwritableFolder(HWND owner, int localeFlag, const std::wstring& folder, bool atStart);

// The heading, the program's path (ANSI, as the sections hold it) and the system's reason.
std::wstring SiblingStartFailureText(int localeFlag, const std::string& program,
                                     unsigned long error);

}  // namespace mirt

#endif
