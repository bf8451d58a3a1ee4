// The whole-file read of file_read.h by a wide path, for files named in text the ANSI
// code page cannot write (a file chosen in a dialog, dropped, or named on a command line).
#ifndef MIRT_ENGINE_BASE_WIN32_WIDE_FILE_READ_H
#define MIRT_ENGINE_BASE_WIN32_WIDE_FILE_READ_H

#include <string>

namespace mirt {

bool ReadWholeFile(const wchar_t* path, std::string& bytes, unsigned long* error = nullptr);

}  // namespace mirt

#endif
