// Stand-in for the programs the calendar starts (editors, customiser, text editor, help
// handler, another calendar): appends its command line as one UTF-8 line to its own path
// + ".log". With "--window CLASS" it also keeps a top-level window of that class open
// until the window is closed. A copy whose name begins with "failing" ends at once with
// code 2 (the system's "file not found"), as a viewer that cannot open its file.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void RecordCommandLine() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring logPath = std::wstring(self) + L".log";
  const wchar_t* line = GetCommandLineW();
  char utf8[4096];
  int length = WideCharToMultiByte(CP_UTF8, 0, line, -1, utf8, sizeof utf8, nullptr, nullptr);
  if (length <= 0) return;
  // Written in one call so that a reader never sees half a line.
  std::string text(utf8);
  text += '\n';
  HANDLE file = CreateFileW(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int KeepWindow(const wchar_t* className) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = StandInProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = className;
  RegisterClassW(&wc);
  CreateWindowExW(0, className, className, WS_OVERLAPPEDWINDOW, 0, 0, 100, 60, nullptr, nullptr,
                  wc.hInstance, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}

}  // namespace

int main() {
  RecordCommandLine();
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const wchar_t* name = std::wcsrchr(self, L'\\');
  if (name != nullptr && std::wcsncmp(name + 1, L"failing", 7) == 0) return ERROR_FILE_NOT_FOUND;
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv != nullptr && argc == 3 && std::wcscmp(argv[1], L"--window") == 0) {
    return KeepWindow(argv[2]);
  }
  return 0;
}
