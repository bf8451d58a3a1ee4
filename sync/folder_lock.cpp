// The portable half of the folder's sync lock: its name.
#include "sync/folder_lock.h"

namespace mirt::sync {

std::string SyncLockName(std::string_view fullPath) {
  // FNV-1a, 64 bits: a name of fixed length for a path of any length and any bytes.
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : fullPath) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = "mirtsync-";
  for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(hash >> shift) & 0xF];
  return name;
}

}  // namespace mirt::sync
