// mirtcal sync on Windows: a password file protected by the system for the current user
// (CryptProtectData, crypt32 loaded at its first use), a prompt on the console without
// echo, and WinHTTP.
#include "mirtcal/sync_platform.h"

#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/file_replace.h"
#include "family/win32/late_bound.h"
#include "sync/win32/winhttp_transport.h"

namespace mirtcal {

namespace {

// Tells the file apart from any other: what follows is the protected password.
constexpr char kPasswordFileMark[] = "MIRTPASS1\n";

using ProtectFunction = BOOL(WINAPI*)(DATA_BLOB*, LPCWSTR, DATA_BLOB*, PVOID, CRYPTPROTECT_PROMPTSTRUCT*,
                                      DWORD, DATA_BLOB*);
using UnprotectFunction = BOOL(WINAPI*)(DATA_BLOB*, LPWSTR*, DATA_BLOB*, PVOID,
                                        CRYPTPROTECT_PROMPTSTRUCT*, DWORD, DATA_BLOB*);

bool ReadProtectedFile(const std::string& path, std::string& password, std::string& problem) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    problem = "the password file '" + path + "' cannot be read";
    return false;
  }
  std::string bytes;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0 && bytes.size() < (1u << 16))
    bytes.append(buffer, got);
  std::fclose(f);
  const std::string mark(kPasswordFileMark);
  const auto unprotect = mirt::LateBound<UnprotectFunction>(L"crypt32.dll", "CryptUnprotectData");
  if (bytes.compare(0, mark.size(), mark) != 0 || unprotect == nullptr) {
    problem = "'" + path + "' is no password file of mirtcal sync --save-password";
    return false;
  }
  DATA_BLOB in{static_cast<DWORD>(bytes.size() - mark.size()),
               reinterpret_cast<BYTE*>(bytes.data() + mark.size())};
  DATA_BLOB out{};
  if (!unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    problem = "the password file '" + path + "' cannot be opened by this user";
    return false;
  }
  password.assign(reinterpret_cast<const char*>(out.pbData), out.cbData);
  SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return true;
}

// Asks on the console with the echo off.
bool PromptPassword(const std::string& user, std::string& password) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode)) return false;
  std::fprintf(stderr, "Password for %s: ", user.c_str());
  std::fflush(stderr);
  SetConsoleMode(input, mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
  wchar_t buffer[512];
  DWORD read = 0;
  const BOOL ok = ReadConsoleW(input, buffer, 511, &read, nullptr);
  SetConsoleMode(input, mode);
  std::fprintf(stderr, "\n");
  if (!ok) return false;
  std::wstring typed(buffer, read);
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
  const auto protect = mirt::LateBound<ProtectFunction>(L"crypt32.dll", "CryptProtectData");
  if (protect == nullptr) {
    problem = "the system's data protection (crypt32.dll) cannot be loaded";
    return false;
  }
  std::string clear = password;
  DATA_BLOB in{static_cast<DWORD>(clear.size()), reinterpret_cast<BYTE*>(clear.data())};
  DATA_BLOB out{};
  const BOOL done = protect(&in, L"Mirt95", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out);
  SecureZeroMemory(clear.data(), clear.size());
  if (!done) {
    problem = "the system's data protection refused the password (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  std::string bytes(kPasswordFileMark);
  bytes.append(reinterpret_cast<const char*>(out.pbData), out.cbData);
  LocalFree(out.pbData);
  const unsigned long error = mirt::WriteFileReplacing(file.c_str(), bytes);
  if (error != 0) {
    problem = "'" + file + "' cannot be written (error " + std::to_string(error) + ")";
    return false;
  }
  return true;
}

std::unique_ptr<mirt::sync::HttpTransport> MakeSyncTransport(const SyncConnection& connection) {
  mirt::sync::WinHttpOptions options;
  options.user = connection.user;
  options.password = connection.password;
  return std::make_unique<mirt::sync::WinHttpTransport>(std::move(options));
}

}  // namespace mirtcal
