// One page of the property sheet: its controls laid out in dialog units, each bound to
// an option of the session, kept in step with the working copy, and the sheet's
// notifications (apply, cancel) handed to the session.
#ifndef MIRT_CUSTOMISER_OPTION_PAGE_H
#define MIRT_CUSTOMISER_OPTION_PAGE_H

#include <windows.h>
#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

#include "customiser/session.h"

namespace mirt {

class OptionPage {
 public:
  OptionPage(Session& session, std::wstring title) : s_(session), title_(std::move(title)) {}
  virtual ~OptionPage() = default;
  const std::wstring& Title() const { return title_; }
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  enum class Kind { Check, Edit, Choice, Color, ComboText };
  struct Binding {
    int id;
    Kind kind;
    std::function<int()> option;  // the option the control shows now; -1 none
    int column = 0;               // Color: the colour column of the row
    std::function<int(int)> shown;  // Choice: the entry a value shows as
  };

  virtual void Build() = 0;
  virtual void OnButton(int) {}
  virtual void OnSelector(int) {}
  // A control bound to no option changed its text.
  virtual void OnEditChange(int) {}
  // A message of the page's own (WM_APP and above); true when handled.
  virtual bool OnPageMessage(UINT, WPARAM, LPARAM) { return false; }
  // After a bound control changed the option.
  virtual void AfterChange(int) {}
  // After every bound control was set from the working copy.
  virtual void AfterLoad() {}

  // The option of that setting of the page's file (-1 when none).
  int Option(SettingName name, int index = 0) const { return s_.options.Find({name, index}); }
  // Fixed option bindings; `label` also names the option in refusal messages.
  HWND Check(int id, int x, int y, int w, const std::wstring& label, int option);
  HWND Edit(int id, int x, int y, int w, int option, const std::wstring& label);
  HWND Choice(int id, int x, int y, int w, const std::vector<std::wstring>& entries,
              std::function<int()> option, const std::wstring& label,
              std::function<int(int)> shown = nullptr);
  // Bindings that follow a selector.
  HWND CheckFor(int id, int x, int y, int w, const std::wstring& text, std::function<int()> option);
  HWND EditFor(int id, int x, int y, int w, std::function<int()> option, DWORD style = 0);
  HWND ColorFor(int id, int x, int y, int w, std::function<int()> option, int column);
  // An editable list whose text is the value (a list entry picked, or text typed).
  HWND ComboTextFor(int id, int x, int y, int w, const std::vector<std::wstring>& entries,
                    std::function<int()> option);
  // Plain controls.
  HWND Text(int x, int y, int w, const std::wstring& text, int id = -1, int h = 9);
  HWND Button(int id, int x, int y, int w, const std::wstring& text);
  HWND Combo(int id, int x, int y, int w, const std::vector<std::wstring>& entries,
             bool editable = false, int listHeight = 120);
  HWND Group(int x, int y, int w, int h, const std::wstring& text);

  // Every bound control set from the working copy.
  void LoadAll();
  void Changed();  // tells the sheet the page has changes (Apply is enabled)
  std::wstring ControlText(int id) const;
  void SetControlText(int id, const std::wstring& text);
  void Name(int option, const std::wstring& label) { s_.labels[option] = label; }

  // A control of any class at dialog units.
  HWND Make(const wchar_t* cls, const std::wstring& text, DWORD style, int id, int x, int y,
            int w, int h, DWORD exStyle = 0);

  Session& s_;
  HWND dialog_ = nullptr;

 private:
  void Load(const Binding& b);
  void Store(const Binding& b, int code);

  // The dialog procedure's handlers; each says whether it handled its message.
  static OptionPage* PageOf(HWND dialog);
  static bool OnInitDialog(HWND dialog, const PROPSHEETPAGEW& sheetPage);
  bool OnCommand(int id, int code);
  bool OnNotify(const NMHDR& header);
  bool OnSetActive();
  bool OnApply();
  // The result of a notification for the sheet.
  bool Answer(LONG_PTR result);
  std::wstring title_;
  std::vector<Binding> bindings_;
  bool loading_ = false;
};

// "#RRGGBB" of a COLORREF value, and back (false for any other text).
std::wstring ColorText(int colorref);
bool ParseColorText(const std::wstring& text, int& colorref);

}  // namespace mirt

#endif
