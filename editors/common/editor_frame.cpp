// Header and buttons of the editor windows.
#include "editors/common/editor_frame.h"

#include <algorithm>

#include "editors/common/editor_ui.h"
#include "family/win32/family_text.h"
#include "resources/text_ids.h"

namespace mirt::editors {

constexpr int kMargin = 6;

void EditorFrame::Create(HWND owner, int localeFlag) {
  window = owner;
  font = CreateEditorFont();
  HDC dc = GetDC(owner);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(owner, dc);
  lineHeight = std::max<int>(metrics.tmHeight, 12);
  header = CreateChild(owner, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kHeaderId, font);
  previous = CreateChild(owner, L"BUTTON", L"<", BS_PUSHBUTTON, CMD_PREVIOUS, font);
  next = CreateChild(owner, L"BUTTON", L">", BS_PUSHBUTTON, CMD_NEXT, font);
  save = CreateChild(owner, L"BUTTON", LoadText(IDS_EDITOR_SAVE, localeFlag), BS_PUSHBUTTON,
                     CMD_SAVE, font);
  close = CreateChild(owner, L"BUTTON", LoadText(IDS_EDITOR_CLOSE, localeFlag), BS_PUSHBUTTON,
                      CMD_CLOSE, font);
}

void EditorFrame::Destroy() {
  if (font != nullptr) DeleteObject(font);
  font = nullptr;
}

RECT EditorFrame::Layout(int width, int height) const {
  const int headerHeight = lineHeight + 4;
  MoveWindow(header, kMargin, kMargin, std::max(0, width - 2 * kMargin), headerHeight, TRUE);
  const int buttonHeight = ButtonHeight();
  const int y = std::max(0, height - kMargin - buttonHeight);
  const int small = buttonHeight + 8;
  const int wide = std::max(small, lineHeight * 5);
  MoveWindow(previous, kMargin, y, small, buttonHeight, TRUE);
  MoveWindow(next, kMargin + small + 4, y, small, buttonHeight, TRUE);
  MoveWindow(close, std::max(0, width - kMargin - wide), y, wide, buttonHeight, TRUE);
  MoveWindow(save, std::max(0, width - kMargin - 2 * wide - 4), y, wide, buttonHeight, TRUE);
  const int top = kMargin + headerHeight + 4;
  return RECT{kMargin, top, std::max(kMargin, width - kMargin), std::max(top, y - 6)};
}

}  // namespace mirt::editors
