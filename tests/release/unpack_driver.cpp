// The unpacked release as a user meets it: every program carries the family's manifest,
// Mirt.exe has the release's version, starts from the folder, opens each sibling of the
// folder from its menus (each sibling's process runs the folder's own file), and closing
// the calendar ends them all with exit code 0.
// Usage: unpack_driver FOLDER VERSION [SIBLING...]; exit code 0 when every check holds.
// QueryFullProcessImageNameW: the test runs on Vista and later only.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "family/win32/family_messages.h"
#include "resources/resource_ids.h"

namespace {

int failures = 0;

void Check(bool ok, const std::wstring& what) {
  std::fwprintf(stdout, L"%ls %ls\n", ok ? L"ok  " : L"FAIL", what.c_str());
  std::fflush(stdout);
  if (!ok) ++failures;
}

std::wstring Wide(const char* text) {
  int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring out(n > 0 ? n - 1 : 0, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
  return out;
}

std::wstring Lower(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(towlower(c));
  return s;
}

// The full long path of a file, lower case, for comparing what the system reports.
std::wstring Normal(const std::wstring& path) {
  wchar_t full[MAX_PATH * 2];
  DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH * 2, full, nullptr);
  std::wstring s(full, n);
  wchar_t longer[MAX_PATH * 2];
  n = GetLongPathNameW(s.c_str(), longer, MAX_PATH * 2);
  if (n > 0 && n < MAX_PATH * 2) s.assign(longer, n);
  return Lower(s);
}

template <typename F>
bool WaitUntil(F done, DWORD ms = 30000) {
  for (DWORD waited = 0;; waited += 50) {
    if (done()) return true;
    if (waited >= ms) return false;
    Sleep(50);
  }
}

// The program's manifest resource (ID 1), "" when it has none.
std::string ManifestOf(const std::wstring& file) {
  HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return "";
  std::string text;
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (HGLOBAL loaded = LoadResource(module, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return text;
}

void CheckManifest(const std::wstring& file, const std::wstring& name) {
  const std::string manifest = ManifestOf(file);
  const char* needed[] = {"Microsoft.Windows.Common-Controls", "version=\"6.0.0.0\"",
                          "35138b9a-5d96-4fbd-8e2d-a2440225f93a",  // Windows 7
                          "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a",  // Windows 10 and 11
                          "<gdiScaling", "level=\"asInvoker\""};
  bool all = !manifest.empty();
  for (const char* n : needed) all = all && manifest.find(n) != std::string::npos;
  Check(all, name + L" carries the family's manifest");
}

// "a.b.c.d" of the file's fixed version information and its ProductVersion text.
void CheckVersion(const std::wstring& file, const std::wstring& version) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  std::vector<char> data(size);
  bool read = size > 0 && GetFileVersionInfoW(file.c_str(), 0, size, data.data());
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  std::wstring fixedText, productText;
  if (read && VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                  LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS));
    fixedText = text;
  }
  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  if (read && VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length) &&
      length >= sizeof *translation) {
    wchar_t key[80];
    std::swprintf(key, 80, L"\\StringFileInfo\\%04x%04x\\ProductVersion", translation->language,
                  translation->codePage);
    wchar_t* value = nullptr;
    if (VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&value), &length)) productText = value;
  }
  Check(fixedText == version, L"Mirt.exe file version " + fixedText + L" is the zip's " + version);
  Check(productText == version, L"Mirt.exe product version " + productText + L" is the zip's " + version);
}

// The image file of the process that owns a window, "" when it cannot be read.
std::wstring ImageOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return L"";
  wchar_t path[MAX_PATH * 2];
  DWORD n = MAX_PATH * 2;
  std::wstring image;
  if (QueryFullProcessImageNameW(process, 0, path, &n)) image.assign(path, n);
  CloseHandle(process);
  return image;
}

struct Found {
  std::wstring image;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindowOfImage(HWND window, LPARAM parameter) {
  auto& f = *reinterpret_cast<Found*>(parameter);
  if (IsWindowVisible(window) && Normal(ImageOf(window)) == f.image) f.windows.push_back(window);
  return TRUE;
}

// Visible top-level windows whose process runs `image`.
std::vector<HWND> WindowsOfImage(const std::wstring& image) {
  Found found{Normal(image), {}};
  EnumWindows(CollectWindowOfImage, reinterpret_cast<LPARAM>(&found));
  return found.windows;
}

HANDLE ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
}

// The path of the comctl32.dll that a process has loaded, lower case; "" when none.
std::wstring CommonControlsOf(DWORD pid) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid);
  if (snapshot == INVALID_HANDLE_VALUE) return L"";
  MODULEENTRY32W module{};
  module.dwSize = sizeof module;
  std::wstring path;
  for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
    if (Lower(module.szModule) == L"comctl32.dll") path = Lower(module.szExePath);
  }
  CloseHandle(snapshot);
  return path;
}

struct Sibling {
  const wchar_t* file;
  UINT message;  // the menu the command comes from: the popup (WM_COMMAND) or the system menu
  WPARAM command;
};

constexpr Sibling kSiblings[] = {
    {L"Pelk.EXE", WM_COMMAND, IDM_SCHEDULE},
    {L"Dovn.EXE", WM_COMMAND, IDM_BIRTHDAY},
    {L"MirtCust.EXE", WM_SYSCOMMAND, IDM_OPTIONS},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: unpack_driver FOLDER VERSION [SIBLING...]\n");
    return 2;
  }
  const std::wstring folder = Wide(argv[1]);
  const std::wstring version = Wide(argv[2]);
  std::vector<std::wstring> expected;
  for (int i = 3; i < argc; ++i) expected.push_back(Lower(Wide(argv[i])));
  auto file = [&](const std::wstring& name) { return folder + L"\\" + name; };

  CheckManifest(file(L"Mirt.exe"), L"Mirt.exe");
  CheckVersion(file(L"Mirt.exe"), version);
  std::vector<const Sibling*> present;
  for (const Sibling& s : kSiblings) {
    const bool there = GetFileAttributesW(file(s.file).c_str()) != INVALID_FILE_ATTRIBUTES;
    bool wanted = false;
    for (const std::wstring& e : expected) wanted = wanted || e == Lower(s.file);
    if (wanted) Check(there, std::wstring(s.file) + L" is in the folder");
    if (!there) continue;
    CheckManifest(file(s.file), s.file);
    present.push_back(&s);
  }

  // The calendar, started from the folder as Explorer starts it.
  std::wstring commandLine = L"\"" + file(L"Mirt.exe") + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION calendar{};
  const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                      nullptr, folder.c_str(), &startup, &calendar);
  Check(started, L"Mirt.exe starts from " + folder);
  if (!started) return 1;
  HWND window = nullptr;
  Check(WaitUntil([&] {
          for (HWND w : WindowsOfImage(file(L"Mirt.exe"))) {
            wchar_t name[16];
            GetClassNameW(w, name, 16);
            if (std::wcscmp(name, mirt::kCalendarClassW) == 0) window = w;
          }
          return window != nullptr;
        }),
        L"the calendar window shows");
  if (window == nullptr) {
    TerminateProcess(calendar.hProcess, 9);
    return 1;
  }

  // The manifest is honoured: the side-by-side common controls 6, not the system's 5.
  const std::wstring controls = CommonControlsOf(calendar.dwProcessId);
  Check(controls.find(L"common-controls") != std::wstring::npos &&
            controls.find(L"_6.0") != std::wstring::npos,
        L"the calendar runs common controls 6: " + controls);

  std::vector<HANDLE> siblings;
  for (const Sibling* s : present) {
    PostMessageW(window, s->message, s->command, 0);
    std::vector<HWND> windows;
    const bool shown = WaitUntil([&] { return !(windows = WindowsOfImage(file(s->file))).empty(); });
    Check(shown, std::wstring(s->file) + L" opens from the calendar's menu, run from the folder");
    if (shown) siblings.push_back(ProcessOf(windows.front()));
  }

  // Closing the last calendar closes the editors and cancels the customiser.
  PostMessageW(window, WM_CLOSE, 0, 0);
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(calendar.hProcess, 30000) == WAIT_OBJECT_0)
    GetExitCodeProcess(calendar.hProcess, &code);
  Check(code == 0, L"Mirt.exe ends with exit code " + std::to_wstring(code));
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    DWORD siblingCode = STILL_ACTIVE;
    if (siblings[i] != nullptr && WaitForSingleObject(siblings[i], 30000) == WAIT_OBJECT_0)
      GetExitCodeProcess(siblings[i], &siblingCode);
    Check(siblingCode == 0, std::wstring(present[i]->file) + L" ends with exit code " +
                                std::to_wstring(siblingCode));
    if (siblingCode == STILL_ACTIVE && siblings[i] != nullptr) TerminateProcess(siblings[i], 9);
    if (siblings[i] != nullptr) CloseHandle(siblings[i]);
  }
  if (code == STILL_ACTIVE) TerminateProcess(calendar.hProcess, 9);
  CloseHandle(calendar.hProcess);
  CloseHandle(calendar.hThread);
  std::fwprintf(stdout, L"%d failures\n", failures);
  return failures == 0 ? 0 : 1;
}
