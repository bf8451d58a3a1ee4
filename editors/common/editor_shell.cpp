// Window class, window, message loop and date steps of the editors.
#include "editors/common/editor_shell.h"

#include "editors/common/editor_ui.h"
#include "family/win32/family_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "family/win32/window_class.h"
#include "resources/text_ids.h"

namespace mirt::editors {

HWND OpenEditorWindow(HINSTANCE instance, const wchar_t* className, WNDPROC procedure,
                      const std::string& title, int geometryIndex, const char* ini,
                      int showCommand) {
  // The program's icon resource carries the class's name ("Pelk", "Dovn").
  RegisterFamilyClass(instance, className, procedure, 0, className);
  const RECT place = EditorPlacement(geometryIndex, ini);
  HWND window = CreateWindowExW(0, className, WideFromSjis(title).c_str(), WS_OVERLAPPEDWINDOW,
                                place.left, place.top, place.right - place.left,
                                place.bottom - place.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;
  // The face of a dialog behind the controls.
  SetClassLongPtrW(window, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(COLOR_BTNFACE + 1));
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  return window;
}

namespace {

// A button's mnemonic (Alt+S) clicks the button and leaves the focus on it; unless the
// command put the focus somewhere itself, it goes back to where the user was typing.
void KeepFocusAfterMnemonic(HWND window, const MSG& msg, HWND typingIn) {
  if (msg.message != WM_SYSCHAR || typingIn == nullptr || !IsWindow(typingIn) ||
      !IsChild(window, typingIn)) {
    return;
  }
  const HWND now = GetFocus();
  if (now == typingIn || now == nullptr) return;
  if ((SendMessageW(now, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON |
                                                  DLGC_UNDEFPUSHBUTTON)) == 0) {
    return;
  }
  if (IsWindowEnabled(typingIn)) SetFocus(typingIn);
}

}  // namespace

int RunEditor(HWND (*open)(const EditorSections&, int), int showCommand, EditorKeyFilter filter) {
  EditorSections sections;
  std::string problem;
  if (!sections.Open(problem)) {
    // An empty problem has been told already.
    if (!problem.empty()) TellUser(nullptr, BoxKind::Error, WideFromSjis(problem));
    return 1;
  }
  HWND window = open(sections, showCommand);
  if (window == nullptr) return 1;
  HACCEL keys = CreateEditorAccelerators();
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorW(window, keys, &msg)) continue;
    if (filter != nullptr && filter(msg)) continue;
    // A box or question of the editor runs its own loop; this one serves the window.
    const HWND typingIn = GetFocus();
    if (IsDialogMessageW(window, &msg)) {
      KeepFocusAfterMnemonic(window, msg, typingIn);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  DestroyAcceleratorTable(keys);
  return static_cast<int>(msg.wParam);
}

bool StepEditorDate(HWND window, const EditorSections& sections, DateRecord& date, int days) {
  if (StepDate(sections.Views(), date, days)) return true;
  TellUser(window, BoxKind::Warning, LoadText(IDS_EDITOR_OUT_OF_RANGE, sections.LocaleFlag()));
  return false;
}

}  // namespace mirt::editors
