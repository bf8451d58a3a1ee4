// Off Windows the system's profile store is the portable one.
#include "engine/base/profile.h"

namespace mirt {

ProfileStore& SystemProfileStore() { return FileProfileStore(); }

}  // namespace mirt
