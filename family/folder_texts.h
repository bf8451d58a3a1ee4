// Texts that refuse a folder whose name the system's code page cannot write, and that tell
// a sibling program could not be started: Shift-JIS, Japanese or English by the locale
// flag. The folder or program is shown between the heading and the reason, on a line of
// its own.
#ifndef MIRT_FAMILY_FOLDER_TEXTS_H
#define MIRT_FAMILY_FOLDER_TEXTS_H

#include <string>

namespace mirt {

// "This folder name cannot be used:"
std::string UnwritableFolderHeading(int localeFlag);
// Why: the name holds characters that the code page cannot write.
std::string UnwritableFolderReason(int localeFlag);
// At start: there is no short name either, so nothing is read or written and the program
// ends; where to move it.
std::string UnwritableFolderAtStart(int localeFlag);
// "The program could not be started:"; the system's reason follows the program's name.
std::string SiblingStartFailureHeading(int localeFlag);

}  // namespace mirt

#endif
