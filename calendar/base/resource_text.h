// Texts of the program's string table, as Shift-JIS for the sections and buffers, or wide
// for the screen.
#ifndef MIRT_CALENDAR_BASE_RESOURCE_TEXT_H
#define MIRT_CALENDAR_BASE_RESOURCE_TEXT_H

#include <string>

namespace mirt {

// String `id` converted to Shift-JIS and cut to size - 1 bytes at a character boundary.
int LoadSjisString(int id, char* out, int size);
std::wstring LoadWideString(int id);

}  // namespace mirt

#endif
