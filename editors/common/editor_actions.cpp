// The editors' shared commands and questions.
#include "editors/common/editor_actions.h"

#include "editors/common/editor_ui.h"
#include "editors/common/save_flow.h"
#include "family/win32/family_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "resources/text_ids.h"

namespace mirt::editors {

// Routes an editor window's messages to their handlers and runs the shared commands on the
// document that a derived class supplies. ShowDay reports a failed load and still goes on to show
// title, header and body, so the window matches the document's date. Saving, stepping and closing
// run through Guarded, and the latter two ask ConfirmLeave before anything changes. WM_CREATE sets
// the window handle that the other handlers use.
void EditorActions::ShowDay() {
  DayDocument& document = Document();
  std::string reason;
  if (!document.Load(reason)) ShowFileFailure(window, Locale(), false, document.Path(), reason);
  const std::string title = document.Title();
  SetSjisText(window, title);
  SetSjisText(frame.header, DayHeaderText(sections->Views(), document.Date(), title));
  ShowBody();
}

// True means the caller may go on. Yes depends on Save succeeding, so a failed save keeps the user
// on the day; No drops the changes, and Cancel gives false.
bool EditorActions::ConfirmLeave() {
  if (!Unsaved()) return true;
  const int answer = TellUser(window, BoxKind::Question, LoadText(IDS_EDITOR_ASK_SAVE, Locale()),
                              BoxOptions::Buttons(MB_YESNOCANCEL));
  if (answer == IDYES) return Save();
  return answer == IDNO;
}

void EditorActions::Step(int days) {
  if (!ConfirmLeave()) return;
  // The step works on a copy, so a date out of range leaves the document where it was.
  DateRecord date = Document().Date();
  if (!StepEditorDate(window, *sections, date, days)) return;
  Document().MoveTo(date);
  ShowDay();
}

bool EditorActions::OnFrameCommand(int id) {
  switch (id) {
    case CMD_SAVE: Guarded([this] { Save(); }); return true;
    // Posting WM_CLOSE sends the button down the same path as the title bar's close, through
    // OnClose and its question.
    case CMD_CLOSE: PostMessageW(window, WM_CLOSE, 0, 0); return true;
    case CMD_PREVIOUS: Guarded([this] { Step(-StepDays()); }); return true;
    case CMD_NEXT: Guarded([this] { Step(StepDays()); }); return true;
    default: return false;
  }
}

namespace {

// Under Wine with a window manager, an editor destroyed at once after its question box
// takes the keyboard with it: the window manager is still giving the focus back from the
// box to the editor, the editor is gone when it does, and no window has the keys although
// the calendar's title shows it active. Destroyed a moment later (hiding it first does not
// help), the editor lets the window manager hand the focus on to the calendar as it does
// when no question came.
constexpr UINT_PTR kLeaveTimer = 1;
constexpr UINT kLeaveWait = 250;  // milliseconds

}  // namespace

void EditorActions::OnClose() {
  if (leaving_) return;
  bool leave = false;
  const bool asks = Unsaved();
  Guarded([&] { leave = ConfirmLeave(); });
  if (!leave) return;
  if (!asks || SetTimer(window, kLeaveTimer, kLeaveWait, nullptr) == 0) {
    DestroyWindow(window);
    return;
  }
  leaving_ = true;
}

void EditorActions::OnTimer(UINT_PTR id) {
  if (id != kLeaveTimer || !leaving_) return;
  KillTimer(window, kLeaveTimer);
  DestroyWindow(window);
}

void EditorActions::OnDestroy() {
  // The place is stored while the window still exists to be measured.
  StorePlacement(window, PlacementFile());
  frame.Destroy();
  PostQuitMessage(0);
}

void EditorActions::OnGetMinMaxInfo(MINMAXINFO* info) const {
  const SIZE client = MinimumClientSize();
  RECT outer{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  info->ptMinTrackSize.x = outer.right - outer.left;
  info->ptMinTrackSize.y = outer.bottom - outer.top;
}

void EditorActions::OnActivate(UINT state) {
  if (state != WA_INACTIVE) return;
  HWND focus = GetFocus();
  if (focus != nullptr && IsChild(window, focus)) lastFocus_ = focus;
}

void EditorActions::OnSetFocus() {
  SetFocus(lastFocus_ != nullptr && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_)
               ? lastFocus_
               : FocusTarget());
}

LRESULT EditorActions::Handle(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: window = target; OnCreate(); return 0;
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_GETMINMAXINFO:
      if (frame.window == nullptr) break;  // before the controls exist
      OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_ACTIVATE: OnActivate(LOWORD(wParam)); break;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
    case WM_NOTIFY: OnNotify(reinterpret_cast<const NMHDR*>(lParam)); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_TIMER: OnTimer(static_cast<UINT_PTR>(wParam)); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    default: break;
  }
  return DefWindowProcW(target, message, wParam, lParam);
}

}  // namespace mirt::editors
