// The system's private-profile functions behind the profile store.
#include <windows.h>

#include "engine/base/profile.h"

namespace mirt {
namespace {

class Win32Store final : public ProfileStore {
 public:
  int ReadString(const char* file, const char* section, const char* key, const char* fallback,
                 char* out, int size) const override {
    if (out == nullptr || size <= 0) return 0;
    return static_cast<int>(GetPrivateProfileStringA(section, key, fallback ? fallback : "",
                                                     out, static_cast<DWORD>(size), file));
  }
  bool WriteString(const char* file, const char* section, const char* key,
                   const char* value) override {
    return WritePrivateProfileStringA(section, key, value, file) != 0;
  }
};

}  // namespace

ProfileStore& SystemProfileStore() {
  static Win32Store store;
  return store;
}

}  // namespace mirt
