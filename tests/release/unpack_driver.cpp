// The unpacked release as a user meets it: every program carries the family's manifest,
// every program and the engine carry version information (the release's version, the
// copyright, a description that README.txt gives the file), every program an icon and the
// siblings one of their own; Mirt.exe starts from the folder, opens each sibling of the
// folder from its menus (each sibling's process runs the folder's own file), and closing
// the calendar ends them all with exit code 0.
// The programs show their face: the calendar's system menu and the siblings' windows in
// Japanese, or with --english in English, and the description of the version information
// in that language is README.txt's.
// With --refusable the folder's name may be one the code page cannot write: then the
// calendar either runs (from the folder's short form) or shows one box that names the
// folder, and ends writing nothing into it.
// Usage: unpack_driver FOLDER VERSION [--english] [--refusable] [SIBLING...]; exit code 0
// when every check holds.
// QueryFullProcessImageNameW: the test runs on Vista and later only.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "family/win32/family_messages.h"
#include "resources/resource_ids.h"

namespace {

int failures = 0;

// Printed as UTF-8, whatever the folder's characters.
void Check(bool ok, const std::wstring& what) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, what.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(size > 0 ? size - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, what.c_str(), -1, text.data(), size, nullptr, nullptr);
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", text.c_str());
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

// The whole of a UTF-8 text file, "" when it cannot be read.
std::wstring TextOf(const std::wstring& file) {
  HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return L"";
  std::string bytes(GetFileSize(h, nullptr), '\0');
  DWORD got = 0;
  if (!ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) got = 0;
  CloseHandle(h);
  bytes.resize(got);
  return Wide(bytes.c_str());
}

// The file's version information: "a.b.c" of the fixed part and the texts of its
// translation into `language` (the first one when it has none in that language), each ""
// when missing; false when it has none.
struct VersionInfo {
  std::wstring fixed, product, description, copyright, original;
};

bool ReadVersion(const std::wstring& file, WORD language, VersionInfo& info) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  std::vector<char> data(size);
  if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return false;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                  LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS));
    info.fixed = text;
  }
  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof *translation)
    return true;
  const UINT count = length / sizeof *translation;
  for (UINT i = 0; i < count; ++i) {
    if (translation[i].language == language) {
      translation += i;
      break;
    }
  }
  auto text = [&](const wchar_t* name) {
    wchar_t key[80];
    std::swprintf(key, 80, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language,
                  translation->codePage, name);
    wchar_t* value = nullptr;
    UINT n = 0;
    return VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&value), &n) && value
               ? std::wstring(value)
               : std::wstring();
  };
  info.product = text(L"ProductVersion");
  info.description = text(L"FileDescription");
  info.copyright = text(L"LegalCopyright");
  info.original = text(L"OriginalFilename");
  return true;
}

void CheckVersion(const std::wstring& file, const std::wstring& name, const std::wstring& version,
                  const std::wstring& readme, WORD language) {
  VersionInfo v;
  Check(ReadVersion(file, language, v), name + L" carries version information");
  Check(v.fixed == version, name + L" file version " + v.fixed + L" is the zip's " + version);
  Check(v.product == version, name + L" product version " + v.product + L" is the zip's " + version);
  Check(Lower(v.original) == Lower(name), name + L" original file name " + v.original);
  Check(v.copyright.find(L"Copyright") != std::wstring::npos, name + L" copyright: " + v.copyright);
  // README.txt lists the file with this very description.
  bool described = false;
  for (std::size_t at = readme.find(name + L" "); at != std::wstring::npos && !v.description.empty();
       at = readme.find(name + L" ", at + 1)) {
    const std::wstring line = readme.substr(at, readme.find(L'\n', at) - at);
    described = described || line.find(v.description) != std::wstring::npos;
  }
  Check(described, name + L" description '" + v.description + L"' is README.txt's");
}

// The bytes of the program's first icon group (the one Explorer shows), "" when none.
BOOL CALLBACK FirstIconGroup(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR parameter) {
  *reinterpret_cast<LPWSTR*>(parameter) =
      IS_INTRESOURCE(name) ? name : _wcsdup(name);
  return FALSE;
}

std::string IconOf(const std::wstring& file) {
  HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return "";
  LPWSTR group = nullptr;
  EnumResourceNamesW(module, MAKEINTRESOURCEW(14), FirstIconGroup, reinterpret_cast<LONG_PTR>(&group));
  std::string bytes;
  HRSRC found = group != nullptr ? FindResourceW(module, group, MAKEINTRESOURCEW(14)) : nullptr;
  if (HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr) {
    // The group names its images by id; the largest one's pixels stand for the icon.
    const BYTE* dir = static_cast<const BYTE*>(LockResource(loaded));
    const int id = LookupIconIdFromDirectoryEx(const_cast<PBYTE>(dir), TRUE, 32, 32, 0);
    if (HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3))) {
      if (HGLOBAL pixels = LoadResource(module, image))
        bytes.assign(static_cast<const char*>(LockResource(pixels)), SizeofResource(module, image));
    }
  }
  if (group != nullptr && !IS_INTRESOURCE(group)) free(group);
  FreeLibrary(module);
  return bytes;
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

// What shows the programs' face: the calendar's jump dialog, the editors' save button, the
// customiser's title.
struct Face {
  WORD language;  // of the version information README.txt describes
  const wchar_t *jumpTitle, *saveButton, *sheetTitle;
};
constexpr Face kJapanese = {0x0411, L"指定日へｼﾞｬﾝﾌﾟ", L"保存(&S)", L"ｵﾌﾟｼｮﾝ(ｶﾚﾝﾀﾞｰ)"};
constexpr Face kEnglish = {0x0409, L"Jump to date", L"&Save", L"Options (Calendar)"};

std::wstring WindowText(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

struct ChildSearch {
  const wchar_t* text;
  bool found;
};

BOOL CALLBACK FindChildText(HWND child, LPARAM parameter) {
  auto& search = *reinterpret_cast<ChildSearch*>(parameter);
  search.found = search.found || WindowText(child) == search.text;
  return !search.found;
}

// Whether one of the windows or one of their controls shows `text`.
bool ShowsText(const std::vector<HWND>& windows, const wchar_t* text) {
  for (HWND w : windows) {
    ChildSearch search{text, WindowText(w) == text};
    if (!search.found) EnumChildWindows(w, FindChildText, reinterpret_cast<LPARAM>(&search));
    if (search.found) return true;
  }
  return false;
}

constexpr Sibling kSiblings[] = {
    {L"Pelk.EXE", WM_COMMAND, IDM_SCHEDULE},
    {L"Dovn.EXE", WM_COMMAND, IDM_BIRTHDAY},
    {L"MirtCust.EXE", WM_SYSCOMMAND, IDM_OPTIONS},
};

}  // namespace

// The names in the folder, sorted.
std::vector<std::wstring> FolderEntries(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(found.cFileName);
  while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// The visible message box of the process, null when there is none.
struct BoxSearch {
  DWORD pid;
  HWND box;
};

BOOL CALLBACK FindBoxOf(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<BoxSearch*>(parameter);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (pid == search.pid && IsWindowVisible(window) && std::wcscmp(name, L"#32770") == 0) {
    search.box = window;
    return FALSE;
  }
  return TRUE;
}

int main() {
  // The arguments as the system gives them wide: the folder may hold any character.
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 3) {
    std::fprintf(stderr, "usage: unpack_driver FOLDER VERSION [--english] [--refusable] [SIBLING...]\n");
    return 2;
  }
  const std::wstring folder = argv[1];
  const std::wstring version = argv[2];
  int next = 3;
  const bool english = argc > next && std::wstring(argv[next]) == L"--english";
  if (english) ++next;
  const bool refusable = argc > next && std::wstring(argv[next]) == L"--refusable";
  if (refusable) ++next;
  const Face& face = english ? kEnglish : kJapanese;
  std::vector<std::wstring> expected;
  for (int i = next; i < argc; ++i) expected.push_back(Lower(argv[i]));
  auto file = [&](const std::wstring& name) { return folder + L"\\" + name; };

  const std::wstring readme = TextOf(file(L"README.txt"));
  Check(!readme.empty(), L"README.txt is in the folder");
  CheckManifest(file(L"Mirt.exe"), L"Mirt.exe");
  CheckVersion(file(L"Mirt.exe"), L"Mirt.exe", version, readme, face.language);
  CheckVersion(file(L"MIRTCORE.dll"), L"MIRTCORE.dll", version, readme, face.language);
  const std::string calendarIcon = IconOf(file(L"Mirt.exe"));
  Check(!calendarIcon.empty(), L"Mirt.exe has an icon");
  std::vector<const Sibling*> present;
  for (const Sibling& s : kSiblings) {
    const bool there = GetFileAttributesW(file(s.file).c_str()) != INVALID_FILE_ATTRIBUTES;
    bool wanted = false;
    for (const std::wstring& e : expected) wanted = wanted || e == Lower(s.file);
    if (wanted) Check(there, std::wstring(s.file) + L" is in the folder");
    if (!there) continue;
    CheckManifest(file(s.file), s.file);
    CheckVersion(file(s.file), s.file, version, readme, face.language);
    const std::string icon = IconOf(file(s.file));
    Check(!icon.empty() && icon != calendarIcon, std::wstring(s.file) + L" has an icon of its own");
    present.push_back(&s);
  }

  // The calendar, started from the folder as Explorer starts it.
  const std::vector<std::wstring> before = FolderEntries(folder);
  std::wstring commandLine = L"\"" + file(L"Mirt.exe") + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION calendar{};
  const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                      nullptr, folder.c_str(), &startup, &calendar);
  Check(started, L"Mirt.exe starts from " + folder);
  if (!started) return 1;
  HWND window = nullptr;
  BoxSearch refusal{calendar.dwProcessId, nullptr};
  Check(WaitUntil([&] {
          for (HWND w : WindowsOfImage(file(L"Mirt.exe"))) {
            wchar_t name[16];
            GetClassNameW(w, name, 16);
            if (std::wcscmp(name, mirt::kCalendarClassW) == 0) window = w;
          }
          if (refusable && window == nullptr) EnumWindows(FindBoxOf, reinterpret_cast<LPARAM>(&refusal));
          return window != nullptr || refusal.box != nullptr;
        }),
        refusable ? L"the calendar window or its refusal of the folder shows"
                  : L"the calendar window shows");
  if (refusal.box != nullptr) {
    // The folder cannot be used: one box names it, and the calendar ends writing nothing.
    wchar_t text[2048] = {};
    GetDlgItemTextW(refusal.box, 0xFFFF, text, 2048);
    Check(std::wstring(text).find(L"\r\n" + folder + L"\r\n") != std::wstring::npos,
          L"the box names the folder: " + std::wstring(text));
    PostMessageW(refusal.box, WM_COMMAND, IDOK, 0);
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(calendar.hProcess, 30000) == WAIT_OBJECT_0)
      GetExitCodeProcess(calendar.hProcess, &code);
    else
      TerminateProcess(calendar.hProcess, 9);
    Check(code != STILL_ACTIVE, L"Mirt.exe ends after the box");
    Check(FolderEntries(folder) == before, L"nothing was written into the folder");
    CloseHandle(calendar.hProcess);
    CloseHandle(calendar.hThread);
    std::printf("%d failures\n", failures);
    return failures == 0 ? 0 : 1;
  }
  if (refusable) Check(true, L"the calendar runs from the folder's short form");
  // It found its files there: no warning (a missing Holiday.Dat) or any other box.
  Sleep(500);
  BoxSearch warning{calendar.dwProcessId, nullptr};
  EnumWindows(FindBoxOf, reinterpret_cast<LPARAM>(&warning));
  Check(warning.box == nullptr, L"the calendar shows no message box");
  if (window == nullptr) {
    TerminateProcess(calendar.hProcess, 9);
    return 1;
  }

  // The manifest is honoured: the side-by-side common controls 6, not the system's 5.
  const std::wstring controls = CommonControlsOf(calendar.dwProcessId);
  Check(controls.find(L"common-controls") != std::wstring::npos &&
            controls.find(L"_6.0") != std::wstring::npos,
        L"the calendar runs common controls 6: " + controls);

  // The calendar's own face: its jump dialog, opened from the system menu and cancelled.
  PostMessageW(window, WM_SYSCOMMAND, IDM_JUMP, 0);
  BoxSearch jump{calendar.dwProcessId, nullptr};
  WaitUntil([&] {
    EnumWindows(FindBoxOf, reinterpret_cast<LPARAM>(&jump));
    return jump.box != nullptr;
  });
  Check(jump.box != nullptr && WindowText(jump.box) == face.jumpTitle,
        L"the jump dialog is titled " + std::wstring(face.jumpTitle) + L": " +
            (jump.box != nullptr ? WindowText(jump.box) : L"(none)"));
  if (jump.box != nullptr) {
    PostMessageW(jump.box, WM_COMMAND, IDCANCEL, 0);
    PostMessageW(jump.box, WM_NULL, 0, 0);  // a modal loop told from outside wakes to end
    WaitUntil([&] { return !IsWindow(jump.box); });
  }

  std::vector<HANDLE> siblings;
  for (const Sibling* s : present) {
    PostMessageW(window, s->message, s->command, 0);
    std::vector<HWND> windows;
    const bool shown = WaitUntil([&] { return !(windows = WindowsOfImage(file(s->file))).empty(); });
    Check(shown, std::wstring(s->file) + L" opens from the calendar's menu, run from the folder");
    if (shown) siblings.push_back(ProcessOf(windows.front()));
    const wchar_t* faceText = s->message == WM_SYSCOMMAND ? face.sheetTitle : face.saveButton;
    Check(shown && WaitUntil([&] { return ShowsText(WindowsOfImage(file(s->file)), faceText); }),
          std::wstring(s->file) + L" shows " + faceText);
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
  std::printf("%d failures\n", failures);
  return failures == 0 ? 0 : 1;
}
