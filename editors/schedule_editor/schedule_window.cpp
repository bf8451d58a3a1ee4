// The schedule editor's window procedure and its handlers.
#include "editors/schedule_editor/schedule_window.h"

#include <memory>
#include <string>
#include <vector>

#include "editors/common/editor_actions.h"
#include "editors/common/editor_ui.h"
#include "editors/common/save_flow.h"
#include "editors/common/shown_wide.h"
#include "editors/schedule_editor/schedule_document.h"
#include "family/win32/family_messages.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "schedule/editor_target.h"
#include "schedule/entry_text.h"

namespace mirt::editors {
namespace {


// The schedule editor's behaviour, held in one global object that joins an edit control to a
// ScheduleDocument. CreateScheduleWindow fills in the document, sections and start entry before it
// opens the window, because OnCreate reads them. From then on messages arrive through Handle and
// keys through FilterKey. The control's modify flag is the record of unsaved typing, so code that
// puts text into the control also clears it.
class ScheduleEditor : public EditorActions {
 public:
  std::unique_ptr<ScheduleDocument> document;
  HWND entries = nullptr;
  int startEntry = -1;  // the entry line to start on

  DayDocument& Document() override { return *document; }
  bool Unsaved() const override { return SendMessageW(entries, EM_GETMODIFY, 0, 0) != 0; }

  void ShowBody() override { ShowEntries(); }

  bool Save() override {
    const std::wstring typed = WindowTextOf(entries);
    const std::u16string text = U16Of(typed);
    const ScheduleDayText& day = document->Day();
    std::vector<PlannedLine> plan;
    // The first pass refuses a questionable colon. If the user accepts it, the second pass plans
    // again with colons allowed and can still stop at another problem, which the next test
    // reports.
    EntryRefusal refusal = PlanEntryLines(day.lines, day.shown, text, false, plan);
    if (refusal.problem == ENTRY_COLON) {
      if (TellUser(window, BoxKind::Question, Message(refusal)) != IDYES) {
        SelectLine(refusal.line);
        return false;
      }
      refusal = PlanEntryLines(day.lines, day.shown, text, true, plan);
    }
    if (refusal.problem != ENTRY_OK) {
      TellUser(window, BoxKind::Warning, Message(refusal));
      SelectLine(refusal.line);
      return false;
    }
    // True is returned only after FLOW_SAVED. Reloading also gives false, although the control
    // then shows the file's text and counts as unmodified.
    SaveFlow flow = RunSave(window, Locale(), document->SaveRequest(plan));
    if (flow.result == FLOW_SAVED) {
      document->Saved(flow.selected);
      // Show what the file holds (a leading space added, trailing empty lines gone).
      const std::wstring stored = WideOf(document->Day().Joined());
      // Written only when different, since setting the text would throw the caret back to the
      // start.
      if (stored != typed) SetWindowTextW(entries, stored.c_str());
      // Needed even when the text was left alone, because the flag still stands from the typing
      // just saved.
      SendMessageW(entries, EM_SETMODIFY, FALSE, 0);
      return true;
    }
    if (flow.result == FLOW_RELOAD) {
      document->LoadFrom(flow.fileBytes);
      ShowEntries();
    }
    return false;
  }

  SIZE MinimumClientSize() const override {
    // Room for three lines of text between the header and the buttons.
    return SIZE{frame.MinimumWidth(), frame.FixedHeight() + 3 * frame.lineHeight + 8};
  }

  // Seven days keep the weekday, so a weekly editor moves from a Tuesday to the next Tuesday.
  int StepDays() const override { return document->Kind() == kWeeklyKind ? 7 : 1; }

  HWND FocusTarget() const override { return entries; }

  // Tab leaves the text as in a dialog; Ctrl+Tab types a tab character.
  bool FilterKey(const MSG& msg) override {
    // Takes only a Tab pressed in the edit control; everything else is left to the usual handling.
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB || msg.hwnd != entries) return false;
    // A negative key state means the key is down.
    if (GetKeyState(VK_CONTROL) < 0) {
      // Replaces the selection if there is one; TRUE lets the user undo it.
      SendMessageW(entries, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\t"));
      return true;
    }
    // With Shift held the search runs backwards. The key counts as taken even if no control is
    // found, so no tab gets into the text.
    HWND next = GetNextDlgTabItem(window, entries, GetKeyState(VK_SHIFT) < 0);
    if (next != nullptr) SetFocus(next);
    return true;
  }
  const char* PlacementFile() const override { return sections->Views().path->scheduleEditorIni; }

  void OnCreate() override {
    frame.Create(window, Locale());
    entries = CreateChild(window, L"EDIT", L"",
                          WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                              ES_AUTOHSCROLL | ES_WANTRETURN | ES_NOHIDESEL,
                          kEntriesId, frame.font, WS_EX_CLIENTEDGE);
    // Zero lifts the limit to the control's maximum; by default typing would stop at about 32,000
    // characters.
    SendMessageW(entries, EM_SETLIMITTEXT, 0, 0);
    frame.PutButtonsLast();
    ShowDay();
    if (startEntry >= 0 && startEntry < static_cast<int>(document->Day().shown.size())) {
      SelectLine(startEntry + 1);
      SendMessageW(entries, EM_SCROLLCARET, 0, 0);
    }
  }

  void OnSize(int width, int height) override {
    const RECT body = frame.Layout(width, height);
    MoveWindow(entries, body.left, body.top, body.right - body.left, body.bottom - body.top, TRUE);
  }

 private:
  std::wstring Message(const EntryRefusal& refusal) const {
    const std::u16string text = EntryRefusalMessage(refusal, Locale());
    return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
  }

  void ShowEntries() {
    SetWindowTextW(entries, WideOf(document->Day().Joined()).c_str());
    // Text loaded by the program must not count as the user's unsaved typing.
    SendMessageW(entries, EM_SETMODIFY, FALSE, 0);
  }

  // Puts the caret at the start of a 1-based line.
  void SelectLine(int line) {
    const LRESULT at = SendMessageW(entries, EM_LINEINDEX, static_cast<WPARAM>(line - 1), 0);
    if (at >= 0) SendMessageW(entries, EM_SETSEL, static_cast<WPARAM>(at), at);
    SetFocus(entries);
  }
};

ScheduleEditor g_editor;

LRESULT CALLBACK ScheduleWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return g_editor.Handle(window, message, wParam, lParam);
}

}  // namespace

bool ScheduleEditorKey(const MSG& msg) { return g_editor.FilterKey(msg); }

HWND CreateScheduleWindow(HINSTANCE instance, const EditorSections& sections, int kind,
                          const DateRecord& date, int entry, int showCommand) {
  g_editor.startEntry = entry;
  // Only the address is kept, so the sections must outlive the window.
  g_editor.sections = &sections;
  // Must precede the call below, which needs the title and runs OnCreate while the window is being
  // made.
  g_editor.document = std::make_unique<ScheduleDocument>(sections.Views(), kind, date);
  return OpenEditorWindow(instance, kScheduleEditorClassW, ScheduleWndProc, g_editor.document->Title(),
                          WINDOW_SCHEDULE_EDITOR, sections.Views().path->scheduleEditorIni, showCommand);
}

}  // namespace mirt::editors
