// The process's one AppGlobals record.
#include "app/win32/app_globals.h"

namespace mirt {

AppGlobals& Globals() {
  static AppGlobals globals;
  return globals;
}

}  // namespace mirt
