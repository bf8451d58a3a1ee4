// System functions used rarely (help, the birthday tune) looked up at their first use, so
// that starting the calendar does not load the shell and multimedia libraries.
#ifndef MIRT_FAMILY_WIN32_LATE_BOUND_H
#define MIRT_FAMILY_WIN32_LATE_BOUND_H

#include <windows.h>

namespace mirt {

// The function `name` of a system library, the library loaded at the first call; null when
// either is missing.
FARPROC LateFunction(const wchar_t* library, const char* name);
template <typename F>
F LateBound(const wchar_t* library, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(LateFunction(library, name)));
}

// As ShellExecuteW; a value of 2 or less (failure) when the library cannot be had.
HINSTANCE LateShellExecuteW(HWND owner, const wchar_t* verb, const wchar_t* file,
                            const wchar_t* parameters, const wchar_t* directory, int show);
// As mciSendStringA; nonzero (failure) when the library cannot be had.
unsigned long LateMciSendStringA(const char* command, char* answer, unsigned answerSize,
                                 HWND callback);

}  // namespace mirt

#endif
