// Tells the user which paths were refused for being too long (start-up calls it after
// CreateSharedSections).
#ifndef MIRT_FAMILY_WIN32_SHOW_PATH_REFUSAL_H
#define MIRT_FAMILY_WIN32_SHOW_PATH_REFUSAL_H

#include <windows.h>

#include <string>
#include <vector>

namespace mirt {

void ShowPathRefusal(HWND owner, bool programTooLong, const std::vector<std::string>& keys,
                     int localeFlag = 0);

}  // namespace mirt

#endif
