// String-table texts: stored as UTF-16 by the resource compiler, handed out as Shift-JIS
// for the program's buffers or as they are for the screen.
#include "calendar/base/resource_text.h"

#include <windows.h>

#include "calendar/base/app_globals.h"
#include "engine/base/sjis_text.h"
#include "family/win32/wide_text.h"

namespace mirt {

std::wstring LoadWideString(int id) {
  const wchar_t* text = nullptr;
  // Length 0 asks for a read-only pointer into the resource itself.
  int length = LoadStringW(Globals().instance, static_cast<UINT>(id),
                           reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) return {};
  return std::wstring(text, static_cast<size_t>(length));
}

int LoadSjisString(int id, char* out, int size) {
  if (size <= 0) return 0;
  std::string sjis = SjisFromWide(LoadWideString(id));
  return CopyCut(out, static_cast<std::size_t>(size), sjis);
}

}  // namespace mirt
