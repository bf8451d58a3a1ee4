// A sync password kept for the current Windows user: the file holds a mark and the
// password as the system's data protection (CryptProtectData) gave it back, never the
// clear text. crypt32 is loaded at the first use, so a program that never syncs never
// loads it.
#ifndef MIRT_SYNC_WIN32_PASSWORD_FILE_H
#define MIRT_SYNC_WIN32_PASSWORD_FILE_H

#include <string>

namespace mirt::sync {

// The family's password file in the program folder: the password of [sync] "user".
inline constexpr char kSyncPasswordFileName[] = "MirtSync.pwd";

enum class PasswordFileResult {
  Done,
  Unreadable,      // the file cannot be read (missing, refused)
  NotOurs,         // no password file of the family
  OtherUser,       // the system cannot open it for this user
  NoProtection,    // crypt32 cannot be loaded
  Refused,         // the system's data protection refused the password
  Unwritable,      // the file cannot be written (error in `error`)
};

struct PasswordFileOutcome {
  PasswordFileResult result = PasswordFileResult::Done;
  unsigned long error = 0;  // the system's error, where one was given
};

// Reads the password of `path` (a path in the ANSI code page) into `password`.
PasswordFileOutcome ReadPasswordFile(const std::string& path, std::string& password);
// Writes `password` protected into `path`, replacing it whole (the old file stays when
// writing fails).
PasswordFileOutcome WritePasswordFile(const std::string& path, const std::string& password);

}  // namespace mirt::sync

#endif
