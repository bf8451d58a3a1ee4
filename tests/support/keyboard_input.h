// Typing as a user types: keys and text through the system's input (SendInput) to the
// window brought to the front, and the control that has the focus afterwards. Tests that
// use it run alone (mirt_run_alone), since the keys go to whatever window is in front.
#ifndef MIRT_TESTS_SUPPORT_KEYBOARD_INPUT_H
#define MIRT_TESTS_SUPPORT_KEYBOARD_INPUT_H

#include <windows.h>

#include <string>
#include <vector>

// A key with modifiers (VK_CONTROL, VK_MENU ...).
void PressKeys(HWND window, const std::vector<WORD>& modifiers, WORD key);
// The same to whatever window is in front now, as a user types without clicking first.
void PressKeysInFront(const std::vector<WORD>& modifiers, WORD key);
// Text as an input method gives it: it reaches the control with the focus.
void TypeKeys(HWND window, const std::wstring& text);
// The control with the keyboard focus in the thread of the window.
HWND FocusOf(HWND window);
// Waits until the focus is on `control`.
bool WaitForFocus(HWND window, HWND control, DWORD ms = 5000);

#endif
