// The process's one AppGlobals record.
#include "calendar/base/app_globals.h"

namespace mirt {

AppGlobals& Globals() {
  static AppGlobals globals;
  return globals;
}

}  // namespace mirt
