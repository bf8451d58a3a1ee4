// Where the family's data files are read whole and replaced whole: the one interface the
// editors' save, the import and their tests go through. A platform may give a store of its
// own (the family's on Windows: family/win32/family_file_store.h); a test gives one in
// memory.
#ifndef MIRT_ENGINE_BASE_FILE_STORE_H
#define MIRT_ENGINE_BASE_FILE_STORE_H

#include <string>
#include <string_view>

namespace mirt {

class FileStore {
 public:
  virtual ~FileStore() = default;
  // The file's bytes; a missing file gives true and no bytes. On failure `reason` gets
  // the system's words (Shift-JIS on Windows).
  virtual bool Read(const std::string& path, std::string& bytes, std::string& reason) = 0;
  // Writes a new file beside it and moves it over the old one; on failure the old one is
  // as it was and `reason` gets the system's words.
  virtual bool Replace(const std::string& path, std::string_view bytes, std::string& reason) = 0;
  // Removes the file; a file that is not there gives true.
  virtual bool Remove(const std::string& path, std::string& reason) = 0;
};

// The plain store: ReadWholeFile and WriteFileReplacing, once each.
FileStore& PlainFileStore();

}  // namespace mirt

#endif
