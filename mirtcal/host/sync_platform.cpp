// mirtcal sync on Linux: a password file of mode 0600, a prompt on /dev/tty, libcurl.
#include "mirtcal/sync_platform.h"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "sync/host/curl_transport.h"

namespace mirtcal {

namespace {

// Finds the password for a sync and builds the libcurl transport that uses it. ObtainSyncPassword
// takes the first source that is given, in the order file, environment, terminal, and a source
// that fails is reported through `problem`. The caller puts the result into a SyncConnection, from
// which MakeSyncTransport fills the libcurl options.
void StripLineEnd(std::string& text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.erase(end);
}

// The first line of a file that only its owner may read or write.
bool ReadPasswordFile(const std::string& path, std::string& password, std::string& problem) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
    problem = "the password file '" + path + "' cannot be read";
    return false;
  }
  // Any right for group or others refuses the file: 0400 passes, 0604 does not.
  if ((facts.st_mode & 077) != 0) {
    problem = "the password file '" + path + "' may be read by others: give it mode 0600";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    problem = "the password file '" + path + "' cannot be read";
    return false;
  }
  char buffer[1024];
  const std::size_t got = std::fread(buffer, 1, sizeof buffer, f);
  std::fclose(f);
  password.assign(buffer, got);
  StripLineEnd(password);
  return true;
}

// Asks on the terminal with the echo off.
bool PromptPassword(const std::string& user, std::string& password) {
  // With stdin redirected there is no prompt, even if /dev/tty exists, so a script does not hang
  // waiting for keys.
  if (!isatty(STDIN_FILENO)) return false;
  std::FILE* tty = std::fopen("/dev/tty", "r+");
  if (tty == nullptr) return false;
  std::fprintf(tty, "Password for %s: ", user.c_str());
  std::fflush(tty);
  termios before{};
  const bool quiet = tcgetattr(fileno(tty), &before) == 0;
  if (quiet) {
    termios silent = before;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // Input typed before this point is discarded and does not get into the password.
    tcsetattr(fileno(tty), TCSAFLUSH, &silent);
  }
  char buffer[1024];
  const bool read = std::fgets(buffer, sizeof buffer, tty) != nullptr;
  // Must come before the return for a failed read, or the terminal would stay without echo.
  if (quiet) tcsetattr(fileno(tty), TCSAFLUSH, &before);
  std::fprintf(tty, "\n");
  std::fclose(tty);
  if (!read) return false;
  password = buffer;
  StripLineEnd(password);
  return true;
}

}  // namespace

bool ObtainSyncPassword(const std::string& user, const std::string& passwordFile,
                        std::string& password, std::string& problem) {
  // A given file decides alone: its failure is final and the environment is not tried.
  if (!passwordFile.empty()) return ReadPasswordFile(passwordFile, password, problem);
  if (const char* given = std::getenv("MIRT_SYNC_PASSWORD")) {
    password = given;
    return true;
  }
  if (PromptPassword(user, password)) return true;
  problem = "no password: give --password-file, set MIRT_SYNC_PASSWORD or run on a terminal";
  return false;
}

// Always fails here, and the message tells the user what to do on this platform instead.
bool SaveSyncPassword(const std::string&, const std::string&, std::string& problem) {
  problem = "--save-password is for Windows; here write the password into a file of mode 0600";
  return false;
}

std::unique_ptr<mirt::sync::HttpTransport> MakeSyncTransport(const SyncConnection& connection) {
  mirt::sync::CurlOptions options;
  options.user = connection.user;
  options.password = connection.password;
  options.caFile = connection.caFile;
  return std::make_unique<mirt::sync::CurlTransport>(std::move(options));
}

}  // namespace mirtcal
