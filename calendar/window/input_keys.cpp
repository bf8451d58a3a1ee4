// Selection by keyboard: the step keys, Enter for the list window, F1 for help, Tab for
// the day popup and the menu key; Ctrl+P prints.
#include "calendar/window/input_keys.h"

#include "calendar/base/app_globals.h"
#include "calendar/commands/help.h"
#include "calendar/commands/navigation.h"
#include "calendar/list/list_window.h"
#include "calendar/print/print_command.h"
#include "calendar/window/menus.h"
#include "view/input_table.h"

namespace mirt {

void HandleKeyDown(HWND window, UINT key) {
  if (key == 'P' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
    RunPrintCommand(window);  // Ctrl+P, as 印刷(&P)... of the system menu
    return;
  }
  const KeyAction action = KeyDownAction(static_cast<unsigned long>(key));
  switch (action.kind) {
    case KEY_STEP: StepSelectedDate(window, action.stepCode); break;
    case KEY_OPEN_LIST: ShowListWindow(1); break;
    case KEY_HELP: ShowHelpContents(window); break;
    default: break;
  }
}

bool HandleKeyUp(HWND window, UINT key) {
  const KeyAction action = KeyUpAction(static_cast<unsigned long>(key));
  if (action.kind == KEY_MENU_KEY) return true;
  if (action.kind == KEY_DAY_POPUP) {
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    ShowPopupMenu(window, Globals().calendarMenu, corner.x, corner.y);
  }
  return false;
}

}  // namespace mirt
