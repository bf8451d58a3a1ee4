/*
 * Makes a tooltip window whose single tool is the owner window itself: TrackingTool fills in the
 * identity that CreateTrackingTip registers, and calling it again with the same owner names that
 * same tool in later messages.
 */
#include "calendar/base/tracking_tip.h"

#include "calendar/base/pointer_through.h"

namespace mirt {

TTTOOLINFOW TrackingTool(HWND owner) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_IDISHWND | TTF_TRANSPARENT;
  tool.hwnd = owner;
  // TTF_IDISHWND makes this id a window handle, so hwnd and uId both hold the owner.
  tool.uId = reinterpret_cast<UINT_PTR>(owner);
  return tool;
}

HWND CreateTrackingTip(HWND owner, HINSTANCE instance, int maxWidth) {
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
  if (tip == nullptr) return nullptr;
  // A tip the pointer reaches would keep the text of what it left.
  LetPointerThrough(tip);
  TTTOOLINFOW tool = TrackingTool(owner);
  wchar_t empty[] = L"";
  tool.lpszText = empty;
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, maxWidth);
  return tip;
}

}  // namespace mirt
