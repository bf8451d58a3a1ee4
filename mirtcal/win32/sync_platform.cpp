// mirtcal sync on Windows: a password file protected by the system for the current user,
// a prompt on the console without echo, and WinHTTP.
#include "mirtcal/sync_platform.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "sync/win32/password_file.h"
#include "sync/win32/winhttp_transport.h"

namespace mirtcal {

namespace {

// Turns the result of ReadPasswordFile into a message: problem is set on every failure and left
// alone on success.
bool ReadProtectedFile(const std::string& path, std::string& password, std::string& problem) {
  using mirt::sync::PasswordFileResult;
  switch (mirt::sync::ReadPasswordFile(path, password).result) {
    case PasswordFileResult::Done: return true;
    case PasswordFileResult::Unreadable: problem = "the password file '" + path + "' cannot be read"; break;
    case PasswordFileResult::OtherUser: problem = "the password file '" + path + "' cannot be opened by this user"; break;
    default: problem = "'" + path + "' is no password file of mirtcal sync --save-password"; break;
  }
  return false;
}

// Asks on the console with the echo off.
bool PromptPassword(const std::string& user, std::string& password) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  // GetConsoleMode fails when standard input is a file or a pipe, so a redirected run gets false
  // before any prompt is printed, and ObtainSyncPassword supplies the message.
  if (input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode)) return false;
  // The prompt goes to stderr, so stdout can be redirected without it.
  std::fprintf(stderr, "Password for %s: ", user.c_str());
  std::fflush(stderr);
  // Clears the echo bit alone; the other input modes stay as the user had them.
  SetConsoleMode(input, mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
  wchar_t buffer[512];
  DWORD read = 0;
  const BOOL ok = ReadConsoleW(input, buffer, 511, &read, nullptr);
  // Restored before ok is looked at, so a failed read does not leave the console without echo.
  SetConsoleMode(input, mode);
  std::fprintf(stderr, "\n");
  if (!ok) return false;
  std::wstring typed(buffer, read);
  // In line mode the line end arrives with the text: "abc" comes as five characters, the last one
  // to keep is at 2 and the erase starts at 3. For a bare Enter find_last_not_of gives npos, npos
  // + 1 wraps to 0 and the password becomes empty.
  typed.erase(typed.find_last_not_of(L"\r\n") + 1);
  const int n = WideCharToMultiByte(CP_UTF8, 0, typed.data(), static_cast<int>(typed.size()), nullptr, 0,
                                    nullptr, nullptr);
  password.assign(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, typed.data(), static_cast<int>(typed.size()), password.data(), n, nullptr,
                      nullptr);
  SecureZeroMemory(buffer, sizeof buffer);
  return true;
}

}  // namespace

// The sources are tried in order: file, environment variable, console. A named file settles the
// matter: when it fails, its own problem is reported and the other two are not tried.
bool ObtainSyncPassword(const std::string& user, const std::string& passwordFile,
                        std::string& password, std::string& problem) {
  if (!passwordFile.empty()) return ReadProtectedFile(passwordFile, password, problem);
  if (const char* given = std::getenv("MIRT_SYNC_PASSWORD")) {
    password = given;
    return true;
  }
  if (PromptPassword(user, password)) return true;
  problem = "no password: give --password-file, set MIRT_SYNC_PASSWORD or run on a console";
  return false;
}

bool SaveSyncPassword(const std::string& file, const std::string& password, std::string& problem) {
  using mirt::sync::PasswordFileResult;
  const mirt::sync::PasswordFileOutcome outcome = mirt::sync::WritePasswordFile(file, password);
  switch (outcome.result) {
    case PasswordFileResult::Done: return true;
    case PasswordFileResult::NoProtection: problem = "the system's data protection (crypt32.dll) cannot be loaded"; break;
    case PasswordFileResult::Refused:
      problem = "the system's data protection refused the password (error " + std::to_string(outcome.error) + ")";
      break;
    default: problem = "'" + file + "' cannot be written (error " + std::to_string(outcome.error) + ")"; break;
  }
  return false;
}

std::unique_ptr<mirt::sync::HttpTransport> MakeSyncTransport(const SyncConnection& connection) {
  mirt::sync::WinHttpOptions options;
  options.user = connection.user;
  options.password = connection.password;
  return std::make_unique<mirt::sync::WinHttpTransport>(std::move(options));
}

}  // namespace mirtcal
