// What mirtcal sync needs from the platform: the password and the transport. On Linux a
// password file is one that only its owner may read (mode 0600) and the transport is
// libcurl; on Windows a password file holds the password protected by the system for the
// user who saved it (CryptProtectData), and the transport is WinHTTP.
#ifndef MIRTCAL_SYNC_PLATFORM_H
#define MIRTCAL_SYNC_PLATFORM_H

#include <memory>
#include <string>

#include "sync/http.h"

namespace mirtcal {

struct SyncConnection {
  std::string user, password;
  std::string caFile;  // Linux: the certificates to trust instead of the system's
};

// The user's password from `passwordFile` when one is given, else from the environment
// variable MIRT_SYNC_PASSWORD, else asked for on the terminal without echo; false with a
// problem.
bool ObtainSyncPassword(const std::string& user, const std::string& passwordFile,
                        std::string& password, std::string& problem);

// Writes a password file for --password-file (Windows); false with a problem.
bool SaveSyncPassword(const std::string& file, const std::string& password, std::string& problem);

std::unique_ptr<mirt::sync::HttpTransport> MakeSyncTransport(const SyncConnection& connection);

}  // namespace mirtcal

#endif
