// The frame both editor windows share: the header line above the edited day and the
// bottom row of buttons, "<" and ">" on the left, save and close on the right.
#ifndef MIRT_EDITORS_COMMON_EDITOR_FRAME_H
#define MIRT_EDITORS_COMMON_EDITOR_FRAME_H

#include <windows.h>

namespace mirt::editors {

constexpr int kHeaderId = 200;

struct EditorFrame {
  HWND window = nullptr;
  HWND header = nullptr;
  HWND previous = nullptr, next = nullptr, save = nullptr, close = nullptr;
  HFONT font = nullptr;
  int lineHeight = 16;

  void Create(HWND owner, int localeFlag);
  // Puts the bottom row last in the tab order, after the controls made since, so that
  // Tab goes through the window in reading order.
  void PutButtonsLast() const;
  void Destroy();
  // Places the header and the buttons in a client area of that size; returns the room
  // left between them.
  RECT Layout(int width, int height) const;
  int ButtonHeight() const { return lineHeight + 10; }
  // The width of the bottom row, margins included, and the height of the header and the
  // row with their margins: the least a window needs around its body.
  int MinimumWidth() const;
  int FixedHeight() const;
};

}  // namespace mirt::editors

#endif
