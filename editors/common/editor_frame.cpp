// Header and buttons of the editor windows.
#include "editors/common/editor_frame.h"

#include <algorithm>

#include "editors/common/editor_ui.h"
#include "family/win32/family_text.h"
#include "resources/text_ids.h"

namespace mirt::editors {

// Builds and places the header line and the four buttons around an editor's body. Create comes
// first, because it measures the font and the other sizes follow from that line height. Layout
// returns the room left for the body, while MinimumWidth and FixedHeight add up the same margins
// and gaps, so a change of spacing in one must be carried into the others. The frame owns the font
// until Destroy.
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
  // The floor of 12 also covers a failed measurement, which leaves the height at 0.
  lineHeight = std::max<int>(metrics.tmHeight, 12);
  header = CreateChild(owner, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kHeaderId, font);
  previous = CreateChild(owner, L"BUTTON", L"<", WS_TABSTOP | BS_PUSHBUTTON, CMD_PREVIOUS, font);
  next = CreateChild(owner, L"BUTTON", L">", WS_TABSTOP | BS_PUSHBUTTON, CMD_NEXT, font);
  save = CreateChild(owner, L"BUTTON", LoadText(IDS_EDITOR_SAVE, localeFlag),
                     WS_TABSTOP | BS_PUSHBUTTON, CMD_SAVE, font);
  close = CreateChild(owner, L"BUTTON", LoadText(IDS_EDITOR_CLOSE, localeFlag),
                      WS_TABSTOP | BS_PUSHBUTTON, CMD_CLOSE, font);
}

void EditorFrame::PutButtonsLast() const {
  // The tab order is the children's Z order: each goes to the bottom after the one before.
  for (HWND button : {previous, next, save, close})
    SetWindowPos(button, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void EditorFrame::Destroy() {
  if (font != nullptr) DeleteObject(font);
  // Cleared so that a second call does not delete the font again.
  font = nullptr;
}

namespace {

int SmallButton(int buttonHeight) { return buttonHeight + 8; }
// Five line heights, but no narrower than a small button: a line height of 16 gives max(34, 80) =
// 80.
int WideButton(int buttonHeight, int lineHeight) {
  return std::max(SmallButton(buttonHeight), lineHeight * 5);
}

}  // namespace

int EditorFrame::MinimumWidth() const {
  const int small = SmallButton(ButtonHeight()), wide = WideButton(ButtonHeight(), lineHeight);
  // With a line height of 16 this is 12 + 68 + 4 + 160 + 4 + 8 = 256. The last 8 is the gap
  // between ">" and save: at that width ">" ends at 78 and save starts at 86.
  return 2 * kMargin + 2 * small + 4 + 2 * wide + 4 + 8;
}

int EditorFrame::FixedHeight() const {
  // The same line height gives 6 + 16 + 4 + 4 + 6 + 26 + 6 = 68.
  return kMargin + lineHeight + 4 + 4 + 6 + ButtonHeight() + kMargin;
}

RECT EditorFrame::Layout(int width, int height) const {
  const int headerHeight = lineHeight + 4;
  MoveWindow(header, kMargin, kMargin, std::max(0, width - 2 * kMargin), headerHeight, TRUE);
  const int buttonHeight = ButtonHeight();
  const int y = std::max(0, height - kMargin - buttonHeight);
  const int small = SmallButton(buttonHeight);
  const int wide = WideButton(buttonHeight, lineHeight);
  MoveWindow(previous, kMargin, y, small, buttonHeight, TRUE);
  MoveWindow(next, kMargin + small + 4, y, small, buttonHeight, TRUE);
  MoveWindow(close, std::max(0, width - kMargin - wide), y, wide, buttonHeight, TRUE);
  MoveWindow(save, std::max(0, width - kMargin - 2 * wide - 4), y, wide, buttonHeight, TRUE);
  const int top = kMargin + headerHeight + 4;
  // For 400 by 300 and a line height of 16 the row starts at 268 and the body is {6, 30, 394,
  // 262}, 232 high, which is 300 less FixedHeight. The maxima keep the rectangle from turning
  // inside out in a tiny window.
  return RECT{kMargin, top, std::max(kMargin, width - kMargin), std::max(top, y - 6)};
}

}  // namespace mirt::editors
