// The behaviour both editor windows share over their own Save and ShowDay: the frame's
// commands, the question before unsaved changes are left (closing, "<" and ">"), and the
// end of the window.
#ifndef MIRT_EDITORS_COMMON_EDITOR_ACTIONS_H
#define MIRT_EDITORS_COMMON_EDITOR_ACTIONS_H

#include <windows.h>

#include "editors/common/day_document.h"
#include "editors/common/editor_frame.h"
#include "editors/common/editor_sections.h"
#include "editors/common/editor_shell.h"

namespace mirt::editors {

class EditorActions {
 public:
  virtual ~EditorActions() = default;
  // True when what the window shows is in the file afterwards.
  virtual bool Save() = 0;
  virtual bool Unsaved() const = 0;
  // Shows the document's loaded blocks.
  virtual void ShowBody() = 0;
  virtual DayDocument& Document() = 0;
  virtual void OnCreate() = 0;
  virtual void OnSize(int width, int height) = 0;
  virtual void OnCommand(int id) { OnFrameCommand(id); }
  virtual void OnNotify(const NMHDR*) {}
  // The control that takes the focus when the window gets it.
  virtual HWND FocusTarget() const = 0;
  // A key of the window's own before the dialog navigation; true when it was taken.
  virtual bool FilterKey(const MSG&) { return false; }
  // The settings file that keeps the window's place.
  virtual const char* PlacementFile() const = 0;
  // The smallest client area at which the window's controls do not overlap.
  virtual SIZE MinimumClientSize() const = 0;
  // Days that "<" and ">" move: a day, or a week where the block is a weekday's.
  virtual int StepDays() const { return 1; }

  // The window procedure's switch: each message to its handler.
  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  int Locale() const { return sections->LocaleFlag(); }
  // Loads the document's date and shows it: title, header and body.
  void ShowDay();
  // Save, close, previous and next; false for any other command.
  bool OnFrameCommand(int id);
  // Asks first when something is unsaved; destroys the window when it may go.
  void OnClose();
  // The end of the wait after the question (OnClose).
  void OnTimer(UINT_PTR id);
  // Stores the window's place and ends the message loop with exit code 0.
  void OnDestroy();
  // Runs a step of the user's that may ask questions, never two at once.
  template <typename F>
  void Guarded(F step) { guard_.Run(step); }

  const EditorSections* sections = nullptr;
  HWND window = nullptr;
  EditorFrame frame;

 private:
  bool ConfirmLeave();
  void Step(int days);
  // The smallest size at which no control overlaps another.
  void OnGetMinMaxInfo(MINMAXINFO* info) const;
  // Remembers the focused control when the window goes inactive, as a dialog does.
  void OnActivate(UINT state);
  // Gives the focus back to that control, or to the first one.
  void OnSetFocus();

  QuestionGuard guard_;
  HWND lastFocus_ = nullptr;
  bool leaving_ = false;  // hidden, to be destroyed when the timer ends the wait
};

}  // namespace mirt::editors

#endif
