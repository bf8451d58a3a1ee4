// The names a font family goes by: the system enumerates one (localised where the font
// has a name in the system's language), the font's own name table holds the others, so
// that "IPAPMincho" and "IPA P明朝" are both the face they name.
#ifndef MIRT_CUSTOMISER_FACE_NAMES_H
#define MIRT_CUSTOMISER_FACE_NAMES_H

#include <windows.h>

#include <set>
#include <string>

namespace mirt {

// Adds, in Shift-JIS, every family name (name IDs 1 and 16, Windows platform, any
// language) of the face's font that code page 932 can write.
void AddFamilyNames(HDC dc, const wchar_t* face, BYTE charSet, std::set<std::string>& names);

}  // namespace mirt

#endif
