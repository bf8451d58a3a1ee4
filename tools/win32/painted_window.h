// Finding the visible top-level window of a class, and telling when it has painted: it is
// visible and has nothing left to paint.
#ifndef MIRT_TOOLS_WIN32_PAINTED_WINDOW_H
#define MIRT_TOOLS_WIN32_PAINTED_WINDOW_H

#include <windows.h>

#include <cstring>

namespace mirt::tools {

struct ClassSearch {
  const char* windowClass;
  DWORD processId;  // 0: any process
  HWND found;
};

inline BOOL CALLBACK FindByClass(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<ClassSearch*>(param);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (std::strcmp(name, s->windowClass) == 0 && IsWindowVisible(window) &&
      (s->processId == 0 || s->processId == pid)) {
    s->found = window;
    return FALSE;
  }
  return TRUE;
}

inline HWND VisibleWindowOf(const char* windowClass, DWORD processId) {
  ClassSearch search{windowClass, processId, nullptr};
  EnumWindows(FindByClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Visible and validated: its first paint has completed.
inline bool HasPainted(HWND window) {
  return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE);
}

}  // namespace mirt::tools

#endif
