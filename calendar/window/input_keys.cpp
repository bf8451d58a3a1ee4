// Selection by keyboard: the step keys, Enter for the list window, F1 for help, Tab for
// the day popup, the menu key and Shift+F10 for the day popup at the selected day; Ctrl+P
// prints.
#include "calendar/window/input_keys.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/commands/help.h"
#include "calendar/commands/navigation.h"
#include "calendar/list/list_window.h"
#include "calendar/print/print_command.h"
#include "calendar/window/menus.h"
#include "engine/mirtcore.h"
#include "view/input_table.h"
#include "view/layout.h"

namespace mirt {

namespace {

// The selected day's cell centre in screen coordinates.
POINT SelectedCellOnScreen(HWND window) {
  const AppGlobals& g = Globals();
  const GridCell cell = Calendar().grid.dayCell[GetSelectedDay()];
  ViewMetrics m{g.clientWidth, g.clientHeight, g.cellWidth, g.cellHeight};
  Box box = DayCellBox(m, *g.views.style, cell.column, cell.row);
  POINT p{box.left + box.width / 2, box.top + box.height / 2};
  ClientToScreen(window, &p);
  return p;
}

}  // namespace

void ShowDayPopupAtSelectedDay(HWND window) {
  const POINT p = SelectedCellOnScreen(window);
  ShowPopupMenu(window, Globals().calendarMenu, p.x, p.y);
}

// Windows' key for the context menu besides the menu key. F10 arrives as a system key,
// and the default procedure would take it into the system menu's keyboard mode.
bool HandleContextMenuKey(HWND window, UINT key) {
  if (key != VK_F10 || GetKeyState(VK_SHIFT) >= 0) return false;
  ShowDayPopupAtSelectedDay(window);
  return true;
}

void HandleKeyDown(HWND window, UINT key) {
  if (HandleContextMenuKey(window, key)) return;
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
