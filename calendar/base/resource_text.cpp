// String-table texts in the language of the family's localeFlag: wide for the screen, or
// Shift-JIS for the program's buffers.
#include "calendar/base/resource_text.h"

#include "calendar/base/app_globals.h"
#include "engine/base/sjis_text.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"

namespace mirt {

std::wstring LoadWideString(int id) {
  const MirtSection* mirt = Globals().views.mirt;
  return LoadText(id, mirt != nullptr ? mirt->localeFlag : 0);
}

int LoadSjisString(int id, char* out, int size) {
  if (size <= 0) return 0;
  std::string sjis = SjisFromWide(LoadWideString(id));
  return CopyCut(out, static_cast<std::size_t>(size), sjis);
}

}  // namespace mirt
