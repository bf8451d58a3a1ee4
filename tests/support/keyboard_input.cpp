// Keys and text through the system's input, and where the keyboard focus went.
#include "tests/support/keyboard_input.h"

#include <functional>

namespace {

// Drives the keyboard through SendInput and polls window state around it. WaitForWindow rechecks a
// condition every 10 ms until it holds or the time is up. PressKeys and TypeKeys first ask for the
// foreground, wait up to two seconds for it and then send whatever the wait returned; WaitForFocus
// polls FocusOf the same way.
bool WaitForWindow(const std::function<bool()>& done, DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  while (!done()) {
    // The signed difference keeps the deadline right when the tick count wraps at 32 bits.
    if (static_cast<int>(end - GetTickCount()) <= 0) return done();
    Sleep(10);
  }
  return true;
}

}  // namespace

void PressKeys(HWND window, const std::vector<WORD>& modifiers, WORD key) {
  SetForegroundWindow(window);
  WaitForWindow([&] { return GetForegroundWindow() == window; }, 2000);
  PressKeysInFront(modifiers, key);
}

void PressKeysInFront(const std::vector<WORD>& modifiers, WORD key) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  for (WORD m : modifiers) add(m, false);
  add(key, false);
  add(key, true);
  // Modifiers come up in reverse: Ctrl, Shift and S give Ctrl, Shift, S down, then S, Shift, Ctrl
  // up.
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) add(*m, true);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void TypeKeys(HWND window, const std::wstring& text) {
  SetForegroundWindow(window);
  WaitForWindow([&] { return GetForegroundWindow() == window; }, 2000);
  std::vector<INPUT> inputs;
  for (wchar_t c : text) {
    for (DWORD up : {0ul, static_cast<unsigned long>(KEYEVENTF_KEYUP)}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and wVk stays 0.
      input.ki.wScan = c;
      input.ki.dwFlags = KEYEVENTF_UNICODE | up;
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

bool WaitForFocus(HWND window, HWND control, DWORD ms) {
  return WaitForWindow([&] { return FocusOf(window) == control; }, ms);
}

