// Texts that tell the user a file of the family could not be written or opened, or that a
// shared file is busy: Shift-JIS, Japanese or English by the locale flag.
#ifndef MIRT_FAMILY_FAILURE_TEXTS_H
#define MIRT_FAMILY_FAILURE_TEXTS_H

#include <string>

namespace mirt {

// "The file could not be written:" and the file's name on a line of its own; the system's
// reason follows on the next line.
std::string FileWriteFailureText(int localeFlag, const std::string& file);
// Another program holds the family's file lock longer than a toggle waits.
std::string FileBusyText(int localeFlag);
// "The help could not be opened:" and the page's path; the reason follows.
std::string HelpFailureText(int localeFlag, const std::string& page);

}  // namespace mirt

#endif
