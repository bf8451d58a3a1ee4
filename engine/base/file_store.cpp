// The plain file store over the platform's whole-file read and file replacement.
#include "engine/base/file_store.h"

#include "engine/base/file_read.h"
#include "engine/base/file_replace.h"
#include "engine/base/system_error.h"

namespace mirt {

namespace {

// Each call passes straight to the platform's file functions and turns a failing error code into
// words for the caller. The store holds no data of its own, so one shared instance serves every
// caller.
class PlainStore : public FileStore {
 public:
  bool Read(const std::string& path, std::string& bytes, std::string& reason) override {
    unsigned long error = 0;
    if (ReadWholeFile(path, bytes, &error)) return true;
    // ReadWholeFile has already emptied bytes here, so a missing file looks like an empty one and
    // reason stays untouched.
    if (IsMissingFileError(error)) return true;
    reason = SystemErrorWords(error);
    return false;
  }

  bool Replace(const std::string& path, std::string_view bytes, std::string& reason) override {
    const unsigned long error = WriteFileReplacing(path.c_str(), bytes);
    if (error != 0) reason = SystemErrorWords(error);
    return error == 0;
  }

  bool Remove(const std::string& path, std::string& reason) override {
    const unsigned long error = RemoveFile(path.c_str());
    if (error != 0) reason = SystemErrorWords(error);
    return error == 0;
  }
};

}  // namespace

FileStore& PlainFileStore() {
  static PlainStore store;
  return store;
}

}  // namespace mirt
