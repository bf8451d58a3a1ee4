// Hit tests of a tip answered as transparent.
#include "calendar/base/pointer_through.h"

#include <commctrl.h>

namespace mirt {
namespace {

LRESULT CALLBACK PassPointerThrough(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR) {
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

void LetPointerThrough(HWND window) { SetWindowSubclass(window, PassPointerThrough, 0, 0); }

}  // namespace mirt
