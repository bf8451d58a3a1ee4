// Stand-in for the programs of the family in tests: copied as Pelk.EXE, Dovn.EXE,
// MirtCust.EXE or Mirt.exe, it takes the role of its file name, appends "role|command line"
// to standin.log beside itself, and (but for Mirt) shows a window with the class and title
// the calendar looks for. Editors take their date from the Day section, as the real ones do.
#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/mirtcore.h"
#include "family/sections_layout.h"
#include "family/win32/wide_text.h"
#include "family/win32/family_messages.h"

using namespace mirt;

namespace {

// WinMain fills the folder and the role from the module path before its first Log call, which
// needs both: one for the log's path, the other for the start of the line.
std::string g_dir;
std::string g_role;

void Log(const std::string& text) {
  const std::string path = g_dir + "\\standin.log";
  HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string line = g_role + "|" + text + "\r\n";
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}

// The text after the program path on the command line.
std::string Arguments(const char* line) {
  // For "C:\a b\Pelk.EXE" 1 with its quotes, the scan stops after the closing quote, skips the
  // blanks and returns 1. An unclosed quote gives an empty text.
  const char* p = line;
  if (*p == '"') {
    p = std::strchr(p + 1, '"');
    p = p ? p + 1 : line + std::strlen(line);
  } else {
    while (*p && *p != ' ') ++p;
  }
  while (*p == ' ') ++p;
  return p;
}

template <class Section>
const Section* OpenSection(SectionIndex id) {
  // Opening does not create the section, so the result is null unless a running calendar has
  // published it. The handle and the view are kept until the process ends, as the titles are built
  // from the mapped data.
  HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, kSectionNames[id]);
  if (mapping == nullptr) return nullptr;
  return static_cast<const Section*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
}

// Builds the title from the sections the calendar publishes, with the same builders the tests use
// for the title they expect. The date is the one selected when the editor starts; a later
// selection does not change an open window's title.
std::wstring EditorTitle(bool schedule, int kind) {
  const auto* day = OpenSection<DaySection>(SECTION_DAY);
  const auto* mirt = OpenSection<MirtSection>(SECTION_MIRT);
  const auto* dateTp = OpenSection<DateTpSection>(SECTION_DATETP);
  // This title matches none that the tests look for, so a missing section shows up as an editor
  // that is never found.
  if (day == nullptr || mirt == nullptr || dateTp == nullptr) return L"no sections";
  char title[80] = "";
  const std::int32_t* formats = &dateTp->listFormats.codes[0][0];
  if (schedule)
    BuildScheduleEditorTitle(&day->selected, title, sizeof title, kind, mirt->localeFlag, formats);
  else
    BuildBirthdayEditorTitle(&day->selected, title, sizeof title, mirt->localeFlag, formats);
  return WideFromSjis(title);
}

LRESULT CALLBACK StandinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        // Logged before the window goes, so the line is on disk by the time the process ends.
        // WM_CLOSE takes the default path instead and destroys the window without a log line.
        Log("cancel");
        DestroyWindow(window);
        return 0;
      }
      break;
    case WM_DESTROY:
      // Ends the message loop and with it the process, which a test may be waiting for by its
      // handle.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  char module[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, module, sizeof module);
  std::string path = module;
  const std::size_t cut = path.rfind('\\');
  g_dir = path.substr(0, cut);
  std::string name = path.substr(cut + 1);
  // C:\t\Pelk.EXE becomes the folder C:\t and the role pelk: the name is cut at its first dot and
  // put in lower case, so the case of the copied file's name does not matter.
  name = name.substr(0, name.find('.'));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  g_role = name;
  const std::string args = Arguments(GetCommandLineA());
  // The raw command line is logged, quotes included, and before any window is made: a test that
  // has found the window can count on the line being there.
  Log(GetCommandLineA());
  if (name != "pelk" && name != "dovn" && name != "mirtcust") return 0;

  std::wstring cls, title;
  if (name == "pelk") {
    cls = mirt::kScheduleEditorClassW;
    // The kind is the only argument: "2" gives 2, and no argument gives 0.
    title = EditorTitle(true, std::atoi(args.c_str()));
  } else if (name == "dovn") {
    cls = mirt::kBirthdayEditorClassW;
    title = EditorTitle(false, 0);
  } else {
    cls = L"MirtCustStandin";
    // "ｵﾌﾟｼｮﾝ(ｶﾚﾝﾀﾞｰ)" for the calendar's page, "ｵﾌﾟｼｮﾝ(一覧)" for the list's
    title = std::atoi(args.c_str()) == 1
                ? L"\xFF75\xFF8C\xFF9F\xFF7C\xFF6E\xFF9D(\x4E00\x89A7)"
                : L"\xFF75\xFF8C\xFF9F\xFF7C\xFF6E\xFF9D(\xFF76\xFF9A\xFF9D\xFF80\xFF9E\xFF70)";
  }
  WNDCLASSW wc{};
  wc.lpfnWndProc = StandinProc;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = cls.c_str();
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(0, cls.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                600, 400, 240, 120, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  MSG message;
  // GetMessageW returns 0 for the quit message and -1 for an error; the comparison ends the loop
  // on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
