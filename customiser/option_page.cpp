// Page controls bound to the working copy, and the sheet's notifications.
#include "customiser/option_page.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstdio>

#include "engine/base/profile.h"
#include "family/win32/wide_text.h"
#include "view/color_scheme.h"

namespace mirt {
namespace {

// The five blank-separated pieces of a colour row.
std::vector<std::string> RowParts(const std::string& row) {
  // Blanks may repeat, lead or trail: a piece is kept only when it has at least one character.
  // Reading stops after the fifth piece, and what follows in the row is dropped.
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (pos < row.size() && parts.size() < 5) {
    while (pos < row.size() && row[pos] == ' ') ++pos;
    std::size_t end = row.find(' ', pos);
    if (end == std::string::npos) end = row.size();
    if (end > pos) parts.push_back(row.substr(pos, end - pos));
    pos = end;
  }
  // Pads a short row, so callers may index columns 0 to 4 without a check. "00000255 x" gives
  // those two pieces and three of "00000000".
  parts.resize(5, "00000000");
  return parts;
}

}  // namespace

std::wstring ColorText(int colorref) {
  wchar_t text[16];
  const unsigned v = static_cast<unsigned>(colorref);
  // A COLORREF holds red in its low byte, so the bytes are written lowest first: 33023 is 0x0080FF
  // and becomes "#FF8000".
  swprintf(text, 16, L"#%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  return text;
}

// Blanks around the text are dropped, then exactly "#" and six hex digits of either case must
// remain. On false, colorref keeps the caller's value, so callers must test the result.
bool ParseColorText(const std::wstring& text, int& colorref) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == L' ') ++b;
  while (e > b && text[e - 1] == L' ') --e;
  if (e - b != 7 || text[b] != L'#') return false;
  unsigned rgb = 0;
  for (std::size_t i = b + 1; i < e; ++i) {
    const wchar_t c = text[i];
    unsigned d;
    if (c >= L'0' && c <= L'9') d = c - L'0';
    else if (c >= L'a' && c <= L'f') d = c - L'a' + 10;
    else if (c >= L'A' && c <= L'F') d = c - L'A' + 10;
    else return false;
    rgb = rgb * 16 + d;
  }
  // Swaps the outer bytes, since the text has red first and a COLORREF has it lowest: "#FF8000" is
  // read as 0xFF8000 and gives 0x0080FF, which is 33023.
  colorref = static_cast<int>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
  return true;
}

// Positions are in dialog units, which MapDialogRect turns into pixels by the dialog's font.
// dialog_ must be set before the first call.
HWND OptionPage::Make(const wchar_t* cls, const std::wstring& text, DWORD style, int id, int x,
                      int y, int w, int h, DWORD exStyle) {
  RECT r = {x, y, x + w, y + h};
  MapDialogRect(dialog_, &r);
  HWND control = CreateWindowExW(exStyle, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                 r.left, r.top, r.right - r.left, r.bottom - r.top, dialog_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                                 nullptr);
  // A control made by CreateWindowExW does not take over the dialog's font, so it is handed on
  // here; otherwise the text would not fit the units the layout is reckoned in.
  SendMessageW(control, WM_SETFONT, SendMessageW(dialog_, WM_GETFONT, 0, 0), FALSE);
  return control;
}

HWND OptionPage::Text(int x, int y, int w, const std::wstring& text, int id, int h) {
  // The label lands two units below the y given, so a call with y 64 places it at 66.
  return Make(L"STATIC", text, SS_LEFT, id, x, y + 2, w, h);
}

HWND OptionPage::Button(int id, int x, int y, int w, const std::wstring& text) {
  return Make(L"BUTTON", text, WS_TABSTOP | BS_PUSHBUTTON, id, x, y, w, 13);
}

HWND OptionPage::Group(int x, int y, int w, int h, const std::wstring& text) {
  return Make(L"BUTTON", text, BS_GROUPBOX, -1, x, y, w, h);
}

HWND OptionPage::Combo(int id, int x, int y, int w, const std::vector<std::wstring>& entries,
                       bool editable, int listHeight) {
  // The height given to a combo box includes its dropped list, so listHeight is not that of the
  // closed box. There is no CBS_SORT: entries keep the order given, and their indices can stand
  // for values.
  HWND combo = Make(L"COMBOBOX", L"",
                    WS_TABSTOP | WS_VSCROLL | (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST),
                    id, x, y, w, listHeight);
  for (const std::wstring& e : entries)
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.c_str()));
  return combo;
}

HWND OptionPage::CheckFor(int id, int x, int y, int w, const std::wstring& text,
                          std::function<int()> option) {
  // The option is kept as a function and asked again at each load and store, so one control can
  // follow a selector.
  bindings_.push_back({id, Kind::Check, std::move(option), 0, nullptr});
  return Make(L"BUTTON", text, WS_TABSTOP | BS_AUTOCHECKBOX, id, x, y, w, 10);
}

HWND OptionPage::Check(int id, int x, int y, int w, const std::wstring& label, int option) {
  Name(option, label);
  // Captured by value, as the function runs long after this call has returned.
  return CheckFor(id, x, y, w, label, [option] { return option; });
}

HWND OptionPage::EditFor(int id, int x, int y, int w, std::function<int()> option, DWORD style) {
  bindings_.push_back({id, Kind::Edit, std::move(option), 0, nullptr});
  return Make(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL | style, id, x, y, w, 12,
              WS_EX_CLIENTEDGE);
}

HWND OptionPage::Edit(int id, int x, int y, int w, int option, const std::wstring& label) {
  Name(option, label);
  return EditFor(id, x, y, w, [option] { return option; });
}

HWND OptionPage::ColorFor(int id, int x, int y, int w, std::function<int()> option, int column) {
  // Several colour fields may share one option, the row; the column says which of its five pieces
  // this field reads and replaces.
  bindings_.push_back({id, Kind::Color, std::move(option), column, nullptr});
  return Make(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, id, x, y, w, 12, WS_EX_CLIENTEDGE);
}

HWND OptionPage::ComboTextFor(int id, int x, int y, int w, const std::vector<std::wstring>& entries,
                              std::function<int()> option) {
  bindings_.push_back({id, Kind::ComboText, std::move(option), 0, nullptr});
  return Combo(id, x, y, w, entries, true, 160);
}

HWND OptionPage::Choice(int id, int x, int y, int w, const std::vector<std::wstring>& entries,
                        std::function<int()> option, const std::wstring& label,
                        std::function<int(int)> shown) {
  // The option is asked once here to attach the label, so only a choice with a fixed option should
  // pass one. A choice that follows a selector passes an empty label and names its options
  // elsewhere.
  if (!label.empty()) {
    const int fixed = option();
    if (fixed >= 0) Name(fixed, label);
  }
  Binding b{id, Kind::Choice, std::move(option), 0, nullptr};
  const int count = static_cast<int>(entries.size());
  // Without a mapping, a value is its own entry index. One outside the list gives -1, which leaves
  // the box with nothing selected: with three entries, 2 stays 2 and 3 becomes -1.
  b.shown = shown ? shown : [count](int v) { return v >= 0 && v < count ? v : -1; };
  bindings_.push_back(std::move(b));
  return Combo(id, x, y, w, entries);
}

std::wstring OptionPage::ControlText(int id) const {
  HWND control = GetDlgItem(dialog_, id);
  const int length = GetWindowTextLengthW(control);
  // GetWindowTextW also writes a terminating null, so the buffer has one character more than the
  // text and is cut back afterwards.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void OptionPage::SetControlText(int id, const std::wstring& text) {
  // Setting an edit's text sends EN_CHANGE before the call returns, and OnCommand ignores it while
  // the flag is up. The former value is put back, not false, so a call made during LoadAll does
  // not end its guard early.
  const bool was = loading_;
  loading_ = true;
  SetDlgItemTextW(dialog_, id, text.c_str());
  loading_ = was;
}

void OptionPage::Load(const Binding& b) {
  const int option = b.option();
  HWND control = GetDlgItem(dialog_, b.id);
  // A control with no option at present is greyed and keeps its last content.
  EnableWindow(control, option >= 0);
  if (option < 0) return;
  const std::string& text = s_.options.Current(option);
  switch (b.kind) {
    case Kind::Check:
      SendMessageW(control, BM_SETCHECK, s_.options.CurrentNumber(option) != 0, 0);
      break;
    case Kind::Edit:
    case Kind::ComboText:
      SetWindowTextW(control, WideFromSjis(text).c_str());
      break;
    case Kind::Choice:
      // The stored number goes through the binding's mapping to become an entry index; -1 clears
      // the selection.
      SendMessageW(control, CB_SETCURSEL, b.shown(s_.options.CurrentNumber(option)), 0);
      break;
    case Kind::Color: {
      // A colour left unreadable by the user stays as it was typed.
      const std::string part = RowParts(text)[static_cast<std::size_t>(b.column)];
      if (part == "x") break;
      SetWindowTextW(control, ColorText(ParseDecimal(part.c_str())).c_str());
      break;
    }
  }
}

void OptionPage::LoadAll() {
  // Filling an edit notifies the page as typing does. Without the flag, each load would store the
  // values straight back and mark the page as changed. It stays up through AfterLoad.
  loading_ = true;
  for (const Binding& b : bindings_) Load(b);
  AfterLoad();
  loading_ = false;
}

void OptionPage::Store(const Binding& b, int code) {
  const int option = b.option();
  if (option < 0) return;
  HWND control = GetDlgItem(dialog_, b.id);
  switch (b.kind) {
    case Kind::Check: {
      const bool on = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
      // Written only when on and off really differ, so another nonzero number that already means
      // on is not rewritten as "1".
      if (on != (s_.options.CurrentNumber(option) != 0)) s_.options.Set(option, on ? "1" : "0");
      break;
    }
    case Kind::Edit:
      s_.options.Set(option, SjisFromWide(ControlText(b.id)));
      break;
    case Kind::ComboText: {
      // A pick is reported before the box's text follows it.
      std::wstring text = ControlText(b.id);
      const LRESULT pick = SendMessageW(control, CB_GETCURSEL, 0, 0);
      if (code == CBN_SELCHANGE && pick != CB_ERR) {
        // The length leaves out the terminating null that CB_GETLBTEXT writes, hence the extra
        // character, removed again below.
        const LRESULT length = SendMessageW(control, CB_GETLBTEXTLEN, pick, 0);
        text.assign(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(control, CB_GETLBTEXT, pick, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
      }
      s_.options.Set(option, SjisFromWide(text));
      break;
    }
    case Kind::Choice: {
      const int entry = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
      // Compared as entries, not as values: when a stored 5 shows as entry 2, picking entry 2
      // again keeps the 5. A new pick stores the entry's index itself, so a mapping should show
      // each index as itself.
      if (entry >= 0 && entry != b.shown(s_.options.CurrentNumber(option)))
        s_.options.Set(option, std::to_string(entry));
      break;
    }
    case Kind::Color: {
      // The row's text with this column replaced; an unreadable colour leaves a mark the
      // checks refuse.
      std::vector<std::string> parts = RowParts(s_.options.WrittenText(option));
      int value = 0;
      char piece[16] = "x";
      // Stored as eight decimal digits: "#FF0000" becomes "00000255". The largest colour,
      // 16777215, just fills the width.
      if (ParseColorText(ControlText(b.id), value)) std::snprintf(piece, sizeof piece, "%08d", value);
      parts[static_cast<std::size_t>(b.column)] = piece;
      std::string joined;
      // All five columns are written back, so a row that was short comes out complete.
      for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? " " : "") + parts[i];
      s_.options.Set(option, joined);
      break;
    }
  }
  // Runs even when the value was left alone above, so overrides must bear a call without a change.
  AfterChange(option);
}

void OptionPage::Changed() { PropSheet_Changed(GetParent(dialog_), dialog_); }

OptionPage* OptionPage::PageOf(HWND dialog) {
  // Null until OnInitDialog has stored the page.
  return reinterpret_cast<OptionPage*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// The sheet hands the page over in its PROPSHEETPAGE; the dialog keeps it from then on.
bool OptionPage::OnInitDialog(HWND dialog, const PROPSHEETPAGEW& sheetPage) {
  auto* page = reinterpret_cast<OptionPage*>(sheetPage.lParam);
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(page));
  // dialog_ has to be set before Build, whose controls are created in it, and Build has to fill
  // the bindings before LoadAll walks them.
  page->dialog_ = dialog;
  page->Build();
  page->LoadAll();
  return true;  // the system sets the focus
}

bool OptionPage::OnCommand(int id, int code) {
  // Notifications caused by the page's own filling are not the user's changes.
  if (loading_) return false;
  for (const Binding& b : bindings_) {
    if (b.id != id) continue;
    // Notification codes are unique only within a control class, so the kind is tested along with
    // the code. A bound control's other codes end here and never reach the On... overrides below.
    const bool change = (b.kind == Kind::Check && code == BN_CLICKED) ||
                        ((b.kind == Kind::Edit || b.kind == Kind::Color) && code == EN_CHANGE) ||
                        (b.kind == Kind::Choice && code == CBN_SELCHANGE) ||
                        (b.kind == Kind::ComboText &&
                         (code == CBN_SELCHANGE || code == CBN_EDITCHANGE));
    if (change) {
      Store(b, code);
      Changed();
    }
    return true;
  }
  // For unbound controls only the code is looked at, so each override must check the id itself.
  if (code == BN_CLICKED) OnButton(id);
  if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) OnSelector(id);
  if (code == EN_CHANGE) OnEditChange(id);
  return true;
}

bool OptionPage::OnNotify(const NMHDR& header) {
  switch (header.code) {
    case PSN_SETACTIVE: return OnSetActive();
    case PSN_KILLACTIVE: return Answer(FALSE);  // the page's values may be left as they are
    case PSN_APPLY: return OnApply();
    // The sheet sends this to each page it has created, so one cancel can call CancelSession
    // several times.
    case PSN_RESET: CancelSession(s_); return true;
  }
  return false;
}

bool OptionPage::OnSetActive() {
  // The working copy is shared by the pages, so it is read again whenever this one comes to the
  // front.
  LoadAll();
  return Answer(0);
}

bool OptionPage::OnApply() {
  const ApplyResult r = ApplySession(s_, GetParent(dialog_));
  const bool refused = r == ApplyResult::Refused || r == ApplyResult::WriteFailed;
  // After a refusal the fields keep what was typed, so the user can correct it. Otherwise they are
  // read again from the working copy.
  if (!refused) LoadAll();
  // The refusing answer keeps the sheet open and on the page now shown.
  return Answer(refused ? PSNRET_INVALID_NOCHANGEPAGE : PSNRET_NOERROR);
}

bool OptionPage::Answer(LONG_PTR result) {
  // A dialog procedure cannot return a notification's result directly: the sheet reads it from
  // DWLP_MSGRESULT, and only when the procedure returns TRUE, hence the fixed true.
  SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, result);
  return true;
}

INT_PTR CALLBACK OptionPage::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Handled before PageOf, because this message is what brings the page's pointer.
  if (message == WM_INITDIALOG)
    return OnInitDialog(dialog, *reinterpret_cast<const PROPSHEETPAGEW*>(lParam));
  OptionPage* page = PageOf(dialog);
  // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG, when there is no page yet.
  if (page == nullptr) return FALSE;
  bool handled = false;
  switch (message) {
    case WM_COMMAND: handled = page->OnCommand(LOWORD(wParam), HIWORD(wParam)); break;
    case WM_NOTIFY: handled = page->OnNotify(*reinterpret_cast<const NMHDR*>(lParam)); break;
    default:
      if (message >= WM_APP) handled = page->OnPageMessage(message, wParam, lParam);
  }
  return handled ? TRUE : FALSE;
}

}  // namespace mirt
