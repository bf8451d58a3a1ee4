// The protected password file: "MIRTPASS1\n" and the protected bytes.
#include "sync/win32/password_file.h"

#include <windows.h>
#include <wincrypt.h>

#include <cstdio>

#include "engine/base/file_replace.h"
#include "family/win32/late_bound.h"

namespace mirt::sync {

namespace {

// Tells the file apart from any other: what follows is the protected password.
constexpr char kPasswordFileMark[] = "MIRTPASS1\n";
// Read in blocks of at most 4096 bytes, a file is taken in up to 65536 bytes, so a large file
// under this name does not fill the memory.
constexpr std::size_t kMostFileBytes = 1u << 16;

using ProtectFunction = BOOL(WINAPI*)(DATA_BLOB*, LPCWSTR, DATA_BLOB*, PVOID, CRYPTPROTECT_PROMPTSTRUCT*,
                                      DWORD, DATA_BLOB*);
using UnprotectFunction = BOOL(WINAPI*)(DATA_BLOB*, LPWSTR*, DATA_BLOB*, PVOID,
                                        CRYPTPROTECT_PROMPTSTRUCT*, DWORD, DATA_BLOB*);

}  // namespace

// Checks the mark before crypt32 is asked for, then has the system open the rest. The password is
// assigned only on success; with any other outcome the caller's string is unchanged.
PasswordFileOutcome ReadPasswordFile(const std::string& path, std::string& password) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return {PasswordFileResult::Unreadable, GetLastError()};
  std::string bytes;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0 && bytes.size() < kMostFileBytes)
    bytes.append(buffer, got);
  std::fclose(f);
  const std::string mark(kPasswordFileMark);
  // A file shorter than the mark compares unequal too, so the subtraction for the blob size below
  // cannot go under zero.
  if (bytes.compare(0, mark.size(), mark) != 0) return {PasswordFileResult::NotOurs};
  const auto unprotect = LateBound<UnprotectFunction>(L"crypt32.dll", "CryptUnprotectData");
  if (unprotect == nullptr) return {PasswordFileResult::NoProtection};
  DATA_BLOB in{static_cast<DWORD>(bytes.size() - mark.size()),
               reinterpret_cast<BYTE*>(bytes.data() + mark.size())};
  DATA_BLOB out{};
  // With the UI forbidden the call fails where it would otherwise have to show a prompt.
  if (!unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
    return {PasswordFileResult::OtherUser, GetLastError()};
  password.assign(reinterpret_cast<const char*>(out.pbData), out.cbData);
  // The system allocated this buffer, so it is wiped while its size is at hand and then given back
  // with LocalFree.
  SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return {};
}

// Protects first and writes afterwards, so a refusal by the system leaves the file at path
// untouched.
PasswordFileOutcome WritePasswordFile(const std::string& path, const std::string& password) {
  const auto protect = LateBound<ProtectFunction>(L"crypt32.dll", "CryptProtectData");
  if (protect == nullptr) return {PasswordFileResult::NoProtection};
  // DATA_BLOB takes a non-const pointer, hence a copy, which is wiped whether or not the call
  // succeeds.
  std::string clear = password;
  DATA_BLOB in{static_cast<DWORD>(clear.size()), reinterpret_cast<BYTE*>(clear.data())};
  DATA_BLOB out{};
  const BOOL done = protect(&in, L"Mirt95", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out);
  SecureZeroMemory(clear.data(), clear.size());
  if (!done) return {PasswordFileResult::Refused, GetLastError()};
  std::string bytes(kPasswordFileMark);
  bytes.append(reinterpret_cast<const char*>(out.pbData), out.cbData);
  LocalFree(out.pbData);
  const unsigned long error = WriteFileReplacing(path.c_str(), bytes);
  if (error != 0) return {PasswordFileResult::Unwritable, error};
  return {};
}

}  // namespace mirt::sync
