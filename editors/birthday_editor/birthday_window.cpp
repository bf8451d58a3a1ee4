// The birthday editor's window procedure and its handlers.
#include "editors/birthday_editor/birthday_window.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>

#include "editors/birthday_editor/birthday_document.h"
#include "editors/birthday_editor/person_list.h"
#include "editors/common/editor_actions.h"
#include "editors/common/editor_ui.h"
#include "editors/common/save_flow.h"
#include "editors/common/shown_wide.h"
#include "family/win32/family_messages.h"
#include "family/win32/family_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "resources/text_ids.h"
#include "schedule/entry_text.h"

namespace mirt::editors {
namespace {


// Lets the user edit the persons of one day through a list and two fields. The document owns the
// persons, the list shows them row for row, and the fields hold a copy of the selected one. Add,
// change and delete check their input, alter the document, mark it changed and redraw through
// ShowList, which also refills the fields. Save sends the document's request through RunSave and
// then reads back what was written. Everything runs on the single g_editor, which
// CreateBirthdayWindow fills before it opens the window.
class BirthdayEditor : public EditorActions {
 public:
  std::unique_ptr<BirthdayDocument> document;
  HWND list = nullptr, nameLabel = nullptr, name = nullptr, yearLabel = nullptr, year = nullptr;
  HWND add = nullptr, change = nullptr, remove = nullptr;
  int startPerson = -1;  // the person to start on

  DayDocument& Document() override { return *document; }

  // Text typed into a field but not yet added to the list counts as unsaved too. This relies on
  // ClearFieldMarks running after the program itself fills the fields.
  bool Unsaved() const override {
    return document->Changed() || SendMessageW(name, EM_GETMODIFY, 0, 0) != 0 ||
           SendMessageW(year, EM_GETMODIFY, 0, 0) != 0;
  }

  void ShowBody() override { ShowList(document->Persons().empty() ? -1 : 0); }

  bool Save() override {
    SaveFlow flow = RunSave(window, Locale(), document->SaveRequest());
    if (flow.result == FLOW_SAVED) {
      // Taken before the document is reloaded and the list refilled, so that the same row can be
      // selected again.
      const int row = SelectedPerson(list);
      document->Saved(flow.selected);
      ShowPersons(list, document->Persons(), row);
      ClearFieldMarks();
      return true;
    }
    // Here the persons are replaced by those in the file's bytes. The result is still false, since
    // nothing was written.
    if (flow.result == FLOW_RELOAD) {
      document->LoadFrom(flow.fileBytes);
      ShowList(document->Persons().empty() ? -1 : 0);
    }
    return false;
  }

  void AddPerson() {
    BirthdayPerson person;
    // On a refusal the user has already been told and the focus set, so the list stays as it is.
    if (!PersonFromFields(person)) return;
    auto& persons = document->Persons();
    persons.push_back(std::move(person));
    document->MarkChanged();
    // The fields are free for the next person.
    ShowList(-1);
    // The new person was appended, so its row is the last one.
    SendMessageW(list, LVM_ENSUREVISIBLE, persons.size() - 1, FALSE);
    SetFocus(name);
  }

  void ChangePerson() {
    const int row = SelectedOrTell();
    if (row < 0) return;
    BirthdayPerson person;
    if (!PersonFromFields(person)) return;
    // The list row serves directly as index into the persons, so both must keep the same order.
    document->Persons()[static_cast<std::size_t>(row)] = std::move(person);
    document->MarkChanged();
    ShowList(row);
  }

  void DeletePerson() {
    const int row = SelectedOrTell();
    if (row < 0) return;
    auto& persons = document->Persons();
    persons.erase(persons.begin() + row);
    document->MarkChanged();
    // Selects the person that moved up into the gap, or the new last one. Deleting row 2 of three
    // gives min(2, 1) = 1; deleting the only person gives min(0, -1) = -1, which empties the
    // fields.
    ShowList(std::min(row, static_cast<int>(persons.size()) - 1));
  }

  HWND FocusTarget() const override { return name; }

  // Follows the measures used in OnSize, so the two must change together. With a line height of
  // 16, the fields need 2 * 48 + 40 + 8 + 64 = 208 and the buttons 3 * 84 = 252, so the width is
  // at least 264 with the margin of 12.
  SIZE MinimumClientSize() const override {
    const int row = frame.ButtonHeight();
    const int label = frame.lineHeight * 3, yearWidth = frame.lineHeight * 4;
    const int fields = 2 * label + 40 + 8 + yearWidth;
    const int buttons = 3 * (frame.lineHeight * 5 + 4);
    const int width = std::max({frame.MinimumWidth(), fields + 12, buttons + 12});
    // The list keeps room for its header and two rows above the fields and buttons.
    return SIZE{width, frame.FixedHeight() + 3 * row + 2 * row + 18};
  }

  // Enter in the name or the year changes the selected person, or adds one.
  bool FilterKey(const MSG& msg) override {
    // False leaves the key to the caller, which includes Enter pressed outside the two fields.
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN) return false;
    if (msg.hwnd != name && msg.hwnd != year) return false;
    Guarded([this] {
      if (SelectedPerson(list) >= 0)
        ChangePerson();
      else
        AddPerson();
    });
    return true;
  }
  const char* PlacementFile() const override { return sections->Views().path->birthdayEditorIni; }

  void OnCreate() override {
    const int locale = Locale();
    frame.Create(window, locale);
    list = CreateChild(window, WC_LISTVIEWW, L"",
                       WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                           LVS_NOSORTHEADER,
                       kPersonsId, frame.font, WS_EX_CLIENTEDGE);
    // The first value is the mask of styles to change, the second their new state, so other
    // extended styles stay untouched.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    AddPersonColumns(list, LoadText(IDS_EDITOR_NAME, locale), LoadText(IDS_EDITOR_BIRTH_YEAR, locale));
    nameLabel = CreateChild(window, L"STATIC", LoadText(IDS_EDITOR_NAME, locale),
                            SS_LEFT | SS_CENTERIMAGE, -1, frame.font);
    name = CreateChild(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, kNameId, frame.font,
                       WS_EX_CLIENTEDGE);
    yearLabel = CreateChild(window, L"STATIC", LoadText(IDS_EDITOR_BIRTH_YEAR, locale),
                            SS_LEFT | SS_CENTERIMAGE, -1, frame.font);
    year = CreateChild(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, kYearId, frame.font,
                       WS_EX_CLIENTEDGE);
    // Limits typing to eight characters; whether they form a year is checked later by
    // ParseBirthYear.
    SendMessageW(year, EM_SETLIMITTEXT, 8, 0);
    add = CreateChild(window, L"BUTTON", LoadText(IDS_EDITOR_ADD, locale),
                      WS_TABSTOP | BS_PUSHBUTTON, kAddId, frame.font);
    change = CreateChild(window, L"BUTTON", LoadText(IDS_EDITOR_CHANGE, locale),
                         WS_TABSTOP | BS_PUSHBUTTON, kChangeId, frame.font);
    remove = CreateChild(window, L"BUTTON", LoadText(IDS_EDITOR_DELETE, locale),
                         WS_TABSTOP | BS_PUSHBUTTON, kDeleteId, frame.font);
    // Tab order follows the order of the child windows, so this waits until all the body's
    // controls exist.
    frame.PutButtonsLast();
    ShowDay();
    // The start person comes from the command line, so it is checked against the persons of the
    // day. An index out of range leaves the selection made by ShowDay.
    if (startPerson >= 0 && startPerson < static_cast<int>(document->Persons().size()))
      ShowList(startPerson);
  }

  void OnSize(int width, int height) override {
    const RECT body = frame.Layout(width, height);
    const int row = frame.ButtonHeight();
    const int left = static_cast<int>(body.left), top = static_cast<int>(body.top);
    const int bodyWidth = static_cast<int>(body.right - body.left);
    // Two rows and the gap of 6 between them are kept at the bottom. In a very short window the
    // fields stop at the top of the body, and the list height below is held at 0 instead of going
    // negative.
    const int fieldsTop = std::max(top, static_cast<int>(body.bottom) - 2 * row - 6);
    MoveWindow(list, left, top, bodyWidth, std::max(0, fieldsTop - 6 - top), TRUE);
    SizePersonColumns(list, bodyWidth);
    const int label = frame.lineHeight * 3;
    const int yearWidth = frame.lineHeight * 4;
    // The name takes the width that is left, but never less than 40. With a line height of 16 and
    // a body of 400, it gets 400 - 96 - 64 - 8 = 232; the year then starts at 336 and ends exactly
    // at the right edge.
    const int nameWidth = std::max(40, bodyWidth - 2 * label - yearWidth - 8);
    MoveWindow(nameLabel, left, fieldsTop, label, row, TRUE);
    MoveWindow(name, left + label, fieldsTop, nameWidth, row, TRUE);
    MoveWindow(yearLabel, left + label + nameWidth + 8, fieldsTop, label, row, TRUE);
    MoveWindow(year, left + 2 * label + nameWidth + 8, fieldsTop, yearWidth, row, TRUE);
    const int buttonsTop = fieldsTop + row + 6;
    const int button = frame.lineHeight * 5;
    MoveWindow(add, left, buttonsTop, button, row, TRUE);
    MoveWindow(change, left + button + 4, buttonsTop, button, row, TRUE);
    MoveWindow(remove, left + 2 * (button + 4), buttonsTop, button, row, TRUE);
  }

  void OnCommand(int id) override {
    // The frame gets each command first, and only those it doesn't handle reach the switch.
    if (OnFrameCommand(id)) return;
    switch (id) {
      case kAddId: Guarded([this] { AddPerson(); }); break;
      case kChangeId: Guarded([this] { ChangePerson(); }); break;
      case kDeleteId: Guarded([this] { DeletePerson(); }); break;
      default: break;
    }
  }

  void OnNotify(const NMHDR* header) override {
    if (header->idFrom != kPersonsId || header->code != LVN_ITEMCHANGED) return;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // The notification also arrives for focus changes and for rows losing their selection. Only a
    // row that has just become selected fills the fields; otherwise typed text could be
    // overwritten without a new choice.
    if ((change->uChanged & LVIF_STATE) != 0 && (change->uNewState & LVIS_SELECTED) != 0 &&
        (change->uOldState & LVIS_SELECTED) == 0)
      FillFields(change->iItem);
  }

 private:
  void Tell(const std::u16string& message) {
    // The cast works because wchar_t is 16 bits wide on Windows, like char16_t. FieldText relies
    // on the same in the other direction.
    TellUser(window, BoxKind::Warning, reinterpret_cast<const wchar_t*>(message.c_str()));
  }

  static std::u16string FieldText(HWND field) {
    const std::wstring text = WindowTextOf(field);
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
  }

  void ClearFieldMarks() {
    SendMessageW(name, EM_SETMODIFY, FALSE, 0);
    SendMessageW(year, EM_SETMODIFY, FALSE, 0);
  }

  // A row outside the list, such as -1, empties both fields. Clearing the marks afterwards means
  // that Unsaved sees only what the user types from then on.
  void FillFields(int row) {
    const auto& persons = document->Persons();
    if (row >= 0 && row < static_cast<int>(persons.size())) {
      SetWindowTextW(name, ShownWide(persons[static_cast<std::size_t>(row)].name).c_str());
      SetWindowTextW(year, YearText(persons[static_cast<std::size_t>(row)].birthYear).c_str());
    } else {
      SetWindowTextW(name, L"");
      SetWindowTextW(year, L"");
    }
    ClearFieldMarks();
  }

  // The fields are filled here directly because OnNotify reacts only to a newly selected row, and
  // with -1 there is none.
  void ShowList(int selected) {
    ShowPersons(list, document->Persons(), selected);
    FillFields(selected);
  }

  // The person of the fields, checked; false after telling the user what is wrong.
  bool PersonFromFields(BirthdayPerson& person) {
    const std::u16string typed = FieldText(name);
    // The first try refuses a colon in the name so that the user can be asked. After a yes, the
    // name is encoded again with the colon allowed, and that second result is what the next check
    // looks at.
    EntryRefusal refusal = EncodePersonName(typed, false, person.name);
    if (refusal.problem == ENTRY_COLON) {
      const std::u16string question = EntryRefusalMessage(refusal, Locale());
      if (TellUser(window, BoxKind::Question, reinterpret_cast<const wchar_t*>(question.c_str())) !=
          IDYES) {
        SetFocus(name);
        return false;
      }
      refusal = EncodePersonName(typed, true, person.name);
    }
    if (refusal.problem != ENTRY_OK) {
      Tell(EntryRefusalMessage(refusal, Locale()));
      SetFocus(name);
      return false;
    }
    refusal = ParseBirthYear(FieldText(year), person.birthYear);
    if (refusal.problem != ENTRY_OK) {
      Tell(EntryRefusalMessage(refusal, Locale()));
      SetFocus(year);
      return false;
    }
    // A year still to come is asked about once; the list shows the birthday from then on.
    if (person.birthYear > sections->Views().day->today.year) {
      wchar_t question[256];
      std::swprintf(question, std::size(question),
                    LoadText(IDS_EDITOR_FUTURE_YEAR, Locale()).c_str(), person.birthYear);
      if (TellUser(window, BoxKind::Question, std::wstring(question)) != IDYES) {
        SetFocus(year);
        return false;
      }
    }
    person.original.clear();
    return true;
  }

  // Returns -1 after the warning, so callers only need to stop on a negative row.
  int SelectedOrTell() {
    const int row = SelectedPerson(list);
    if (row < 0) TellUser(window, BoxKind::Warning, LoadText(IDS_EDITOR_NO_SELECTION, Locale()));
    return row;
  }
};

// The window procedure is a plain function without an object, so it reaches the editor through
// this instance. There is one editor window per process.
BirthdayEditor g_editor;

LRESULT CALLBACK BirthdayWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return g_editor.Handle(window, message, wParam, lParam);
}

}  // namespace

bool BirthdayEditorKey(const MSG& msg) { return g_editor.FilterKey(msg); }

HWND CreateBirthdayWindow(HINSTANCE instance, const EditorSections& sections,
                          const DateRecord& date, int person, int showCommand) {
  g_editor.startPerson = person;
  // Registers the list view class, without which OnCreate could not create the list.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  // Only the address is kept, so the sections must outlive the window. Sections, document and
  // start person are all set before the window opens because OnCreate uses them.
  g_editor.sections = &sections;
  g_editor.document = std::make_unique<BirthdayDocument>(sections.Views(), date);
  return OpenEditorWindow(instance, kBirthdayEditorClassW, BirthdayWndProc, g_editor.document->Title(),
                          WINDOW_BIRTHDAY_EDITOR, sections.Views().path->birthdayEditorIni, showCommand);
}

}  // namespace mirt::editors
