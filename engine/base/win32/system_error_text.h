// The system's words for a Win32 error code as the wide API gives them (FormatMessage,
// in the user's language), without the line end; "(code)" when it has none.
#ifndef MIRT_ENGINE_BASE_WIN32_SYSTEM_ERROR_TEXT_H
#define MIRT_ENGINE_BASE_WIN32_SYSTEM_ERROR_TEXT_H

#include <string>

namespace mirt {

std::wstring SystemErrorText(unsigned long code);

}  // namespace mirt

#endif
