// Writing, reading and removing the protected password file.
#include "customiser/sync_password.h"

#include "engine/base/paths.h"
#include "family/win32/family_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "resources/text_ids.h"
#include "sync/win32/password_file.h"

namespace mirt {
namespace {

// Keeps the sync password in one file of the program's folder: the typed text is turned into UTF-8
// and written, and can later be read back, tested for or deleted. The UTF-8 copy made for writing
// is overwritten by Wipe before a failure is told. Storing and forgetting return true without a
// message when they succeed.
void Wipe(std::string& text) {
  if (!text.empty()) SecureZeroMemory(text.data(), text.size());
  text.clear();
}

}  // namespace

std::string SyncPasswordPath(const Session& s) { return JoinPath(s.ProgramDir(), sync::kSyncPasswordFileName); }

bool SyncPasswordStored(const Session& s) {
  // Asks only whether the name exists: a file that cannot be opened as a password counts as stored
  // here, while StoredSyncPassword gives "" for it.
  return GetFileAttributesA(SyncPasswordPath(s).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string StoredSyncPassword(const Session& s) {
  std::string password;
  if (sync::ReadPasswordFile(SyncPasswordPath(s), password).result != sync::PasswordFileResult::Done)
    Wipe(password);
  return password;
}

bool StoreSyncPassword(const Session& s, HWND owner, const std::wstring& typed) {
  std::string password = Utf8FromWide(typed);
  const std::string path = SyncPasswordPath(s);
  const sync::PasswordFileOutcome outcome = sync::WritePasswordFile(path, password);
  Wipe(password);
  if (outcome.result == sync::PasswordFileResult::Done) return true;
  TellUser(owner, BoxKind::Error, LoadText(IDS_CUST_SYNC_PASSWORD_FAILED) + L"\n" + WideFromSjis(path),
           outcome.error != 0 ? BoxOptions::SystemError(outcome.error) : BoxOptions{});
  return false;
}

bool ForgetSyncPassword(const Session& s, HWND owner) {
  const std::string path = SyncPasswordPath(s);
  if (DeleteFileA(path.c_str())) return true;
  // Taken before the texts are loaded and joined, since those calls could change the thread's last
  // error.
  const DWORD error = GetLastError();
  // A file already gone counts as forgotten.
  if (error == ERROR_FILE_NOT_FOUND) return true;
  TellUser(owner, BoxKind::Error, LoadText(IDS_CUST_SYNC_FORGET_FAILED) + L"\n" + WideFromSjis(path),
           BoxOptions::SystemError(error));
  return false;
}

}  // namespace mirt
