// The text of a fixed 260-byte slot of a section: up to its first NUL, never past the slot.
#ifndef MIRT_FAMILY_SLOT_TEXT_H
#define MIRT_FAMILY_SLOT_TEXT_H

#include <cstring>
#include <string_view>

#include "family/sections_layout.h"

namespace mirt {

// An unterminated slot gives all of its bytes.
inline std::string_view SlotText(const char (&slot)[kPathSlot]) {
  return std::string_view(slot, strnlen(slot, kPathSlot));
}

}  // namespace mirt

#endif
