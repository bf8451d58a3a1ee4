// The sync password of the 同期 page: kept for the current Windows user in "MirtSync.pwd"
// in the program folder (beside Mirt.ini), where the calendar reads it; never shown.
#ifndef MIRT_CUSTOMISER_SYNC_PASSWORD_H
#define MIRT_CUSTOMISER_SYNC_PASSWORD_H

#include <windows.h>

#include <string>

#include "customiser/session.h"

namespace mirt {


std::string SyncPasswordPath(const Session& s);
bool SyncPasswordStored(const Session& s);
// The stored password (UTF-8); "" when none is stored or it cannot be opened.
std::string StoredSyncPassword(const Session& s);
// Protects and writes the typed password; removes the file. Each tells a failure in a
// message box over `owner` and returns false.
bool StoreSyncPassword(const Session& s, HWND owner, const std::wstring& typed);
bool ForgetSyncPassword(const Session& s, HWND owner);

}  // namespace mirt

#endif
