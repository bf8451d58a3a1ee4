// Every message box of the family: the kind gives its icon, its beep and its buttons; the
// text is a string-table id or a text made by the caller; a failure may add the system's
// number and words for its reason.
//
// The caption rule: the title of the window the box belongs to (its owner's top-level
// window: the calendar, the editor, the sheet), "Mirt95" when it has none, unless the call
// names one (the question about a new date, the import and export boxes). The system's
// own default reads "Error", also over a question.
#ifndef MIRT_FAMILY_WIN32_TELL_USER_H
#define MIRT_FAMILY_WIN32_TELL_USER_H

#include <windows.h>

#include <string>

#include "engine/base/win32/system_error_text.h"  // SystemErrorText, for the callers

namespace mirt {

enum class BoxKind {
  Information,  // OK, the information icon, no beep
  Warning,      // OK, the exclamation icon and its beep
  Error,        // OK, the stop icon and its beep
  Question,     // Yes and No, the question icon, no beep
};

struct BoxMessage {
  BoxMessage(int id) : id(id) {}  // NOLINT: an id reads as the text it names
  BoxMessage(std::wstring text) : text(std::move(text)) {}  // NOLINT
  BoxMessage(const wchar_t* text) : text(text) {}  // NOLINT
  int id = 0;         // a string-table text, in the process's language (TextLocale)
  std::wstring text;  // or this text, when id is 0
};

struct BoxOptions {
  unsigned long systemError = 0;  // nonzero: its words and number on a line of their own
  std::wstring caption;           // not empty: the box's caption
  UINT buttons = 0;               // 0: the kind's buttons; else MB_YESNOCANCEL and the like
  UINT defaultButton = 0;         // MB_DEFBUTTON2 ...

  static BoxOptions SystemError(unsigned long code) {
    BoxOptions o;
    o.systemError = code;
    return o;
  }
  static BoxOptions Caption(std::wstring text) {
    BoxOptions o;
    o.caption = std::move(text);
    return o;
  }
  static BoxOptions Buttons(UINT buttons, UINT defaultButton = 0) {
    BoxOptions o;
    o.buttons = buttons;
    o.defaultButton = defaultButton;
    return o;
  }
};

// Shows the box owned by `owner` (may be null) and returns the button pressed (IDOK,
// IDYES ...).
int TellUser(HWND owner, BoxKind kind, const BoxMessage& text, const BoxOptions& options = {});

}  // namespace mirt

#endif
