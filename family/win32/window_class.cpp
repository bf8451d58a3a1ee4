// The one registration of the family's window classes.
#include "family/win32/window_class.h"

namespace mirt {

void RegisterFamilyClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, UINT style,
                         const wchar_t* icon) {
  WNDCLASSW wc{};
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, icon);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

}  // namespace mirt
