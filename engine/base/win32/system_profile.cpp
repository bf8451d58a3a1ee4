// On Windows too the profile store is the portable one: it reads Shift-JIS settings byte
// for byte whatever the system's code page, and keeps each file's lines while the file is
// unchanged (start-up reads the same files some two hundred times, and the system's
// functions take about 0.1 ms a read under Wine).
#include "engine/base/profile.h"

namespace mirt {

ProfileStore& SystemProfileStore() { return FileProfileStore(); }

}  // namespace mirt
