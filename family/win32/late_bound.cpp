// System functions looked up at their first use.
#include "family/win32/late_bound.h"

#include <shellapi.h>

namespace mirt {

// Takes a library already in the process, else loads it, and does not free it afterwards, because
// the two wrappers keep the function pointers in statics for later calls.
FARPROC LateFunction(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  if (module == nullptr) module = LoadLibraryW(library);
  return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

HINSTANCE LateShellExecuteW(HWND owner, const wchar_t* verb, const wchar_t* file,
                            const wchar_t* parameters, const wchar_t* directory, int show) {
  using Function = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  // The lookup runs once; a failure is kept as null too, so later calls fail without trying again.
  static const auto function =
      reinterpret_cast<Function>(LateFunction(L"shell32.dll", "ShellExecuteW"));
  // SE_ERR_DLLNOTFOUND is 32 and ShellExecuteW reports success only above 32, so callers must
  // compare with that limit.
  if (function == nullptr) return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_DLLNOTFOUND));
  return function(owner, verb, file, parameters, directory, show);
}

unsigned long LateMciSendStringA(const char* command, char* answer, unsigned answerSize,
                                 HWND callback) {
  using Function = DWORD(WINAPI*)(LPCSTR, LPSTR, UINT, HWND);
  static const auto function =
      reinterpret_cast<Function>(LateFunction(L"winmm.dll", "mciSendStringA"));
  if (function == nullptr) return 1;
  return function(command, answer, answerSize, callback);
}

}  // namespace mirt
