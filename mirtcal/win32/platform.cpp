// mirtcal's platform needs on Windows: the wide command line, paths in the ANSI code page
// (long or short), the module's folder, stdout switched to binary (no CR inserted) with the
// console showing UTF-8, the family's file store and mutex, and its refresh.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "engine/base/win32/ansi_path.h"
#include "engine/base/win32/wide_file_read.h"
#include "family/win32/ansi_path.h"
#include "family/win32/broadcast_refresh.h"
#include "family/win32/family_file_store.h"
#include "family/win32/family_mutex.h"
#include "family/win32/wide_text.h"
#include "mirtcal/platform.h"

namespace mirtcal {

namespace {

// An argument as the wide API spells it: UTF-8, as ProgramArguments gives it; bytes that are
// no UTF-8 are taken in the ANSI code page, as a narrow command line would give them.
std::wstring WideArgument(const std::string& argument) {
  if (argument.empty()) return {};
  const int length = static_cast<int>(argument.size());
  const int size =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, argument.data(), length, nullptr, 0);
  if (size <= 0) return mirt::WideFromAnsi(argument);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, argument.data(), length, wide.data(), size);
  return wide;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> out;
  if (wide == nullptr) {  // the narrow ones, as the C runtime gives them
    for (int i = 1; i < argc; ++i) out.emplace_back(argv[i]);
    return out;
  }
  for (int i = 1; i < count; ++i) out.push_back(mirt::Utf8FromWide(wide[i]));
  LocalFree(wide);
  return out;
}

bool NativePath(const std::string& argument, bool forWriting, std::string& native) {
  const std::wstring wide = WideArgument(argument);
  const mirt::AnsiPath path = forWriting ? mirt::AnsiPathForWriting(wide) : mirt::AnsiPathOf(wide);
  if (!path.usable) return false;
  native = path.ansi;
  return true;
}

std::string Utf8FromNativePath(const std::string& native) {
  return mirt::Utf8FromWide(mirt::WideFromAnsi(native));
}

bool ReadArgumentFile(const std::string& argument, std::string& bytes) {
  return mirt::ReadWholeFile(WideArgument(argument).c_str(), bytes);
}

std::string ProgramDirectory() {
  const mirt::AnsiPath program = mirt::ModulePathInAnsi();
  if (!program.usable) return "";
  const std::size_t slash = program.ansi.find_last_of("\\/");
  return slash == std::string::npos ? "" : program.ansi.substr(0, slash);
}

bool IsDirectory(const std::string& argument) {
  const DWORD attributes = GetFileAttributesW(WideArgument(argument).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void PrepareUtf8Output() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
}

mirt::FileStore& FamilyFileStore() { return mirt::FamilyFileStore(); }

bool RunUnderFamilyFileLock(const std::string&, const std::function<void()>& change) {
  return mirt::RunUnderFamilyFileLock(change);
}

void TellFamilyFilesChanged() { EnumWindows(mirt::BroadcastRefreshProc, 0); }

}  // namespace mirtcal
