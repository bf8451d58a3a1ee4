// What each key and footer button asks for: the step codes of the selected date, the list
// window, help and the day popup. Key codes are the system's virtual-key numbers.
#ifndef MIRT_VIEW_INPUT_TABLE_H
#define MIRT_VIEW_INPUT_TABLE_H

#include "view/layout.h"

namespace mirt {

// The virtual-key codes the calendar answers to.
enum VirtualKey {
  KEY_TAB = 0x09,
  KEY_RETURN = 0x0D,
  KEY_PRIOR = 0x21,  // Page Up
  KEY_NEXT = 0x22,   // Page Down
  KEY_HOME = 0x24,
  KEY_LEFT = 0x25,
  KEY_UP = 0x26,
  KEY_RIGHT = 0x27,
  KEY_DOWN = 0x28,
  KEY_APPS = 0x5D,
  KEY_F1 = 0x70
};

enum KeyActionKind { KEY_NOTHING, KEY_STEP, KEY_OPEN_LIST, KEY_HELP, KEY_DAY_POPUP, KEY_MENU_KEY };

struct KeyAction {
  KeyActionKind kind = KEY_NOTHING;
  int stepCode = 0;  // for KEY_STEP
};

// A key press; only the low 16 bits of the code count.
KeyAction KeyDownAction(unsigned long key);
// A key release: Tab shows the day popup, the menu key announces the context menu.
KeyAction KeyUpAction(unsigned long key);

// The step code of a footer button; the today panel steps to today.
int FooterStepCode(FooterAction action);

}  // namespace mirt

#endif
