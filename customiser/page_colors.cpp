// 色: every item's foreground and background per day class, its relief, the named
// scheme files, and the preview.
#include <algorithm>

#include "customiser/choosers.h"
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "customiser/preview.h"
#include "engine/base/paths.h"
#include "engine/base/profile.h"
#include "family/win32/family_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "options/date_codes.h"
#include "options/scheme_files.h"
#include "resources/text_ids.h"
#include "view/color_scheme.h"

namespace mirt {
namespace {

// The order is that of the settings' indices: entry i labels ForeColors, BackColors and Relief
// number i, and it is also the item's place in the combo box. Moving a line here without the
// settings would show one item's colours under another's name.
const int kCalendarItems[kCalendarColorItems] = {
    IDS_CUST_ITEM_MONTH,    IDS_CUST_ITEM_WEEKDAY,  IDS_CUST_ITEM_WEEKDAY_SELECTED,
    IDS_CUST_ITEM_OTHER_MONTH, IDS_CUST_ITEM_DAY,   IDS_CUST_ITEM_DAY_MARKED,
    IDS_CUST_ITEM_SELECTED, IDS_CUST_ITEM_SELECTED_MARKED, IDS_CUST_ROKUYOU};
const int kListItems[kListColorItems] = {IDS_CUST_ITEM_BACKGROUND, IDS_CUST_ITEM_LIST_DATE,
                                         IDS_CUST_ITEM_LIST_DATE_SELECTED, IDS_CUST_ITEM_LIST_DATA,
                                         IDS_CUST_ITEM_LIST_DATA_SELECTED};
const int kColumns[kColorColumns] = {IDS_CUST_COLUMN_WEEKDAY, IDS_CUST_COLUMN_SUNDAY,
                                     IDS_CUST_COLUMN_SATURDAY, IDS_CUST_COLUMN_HOLIDAY,
                                     IDS_CUST_COLUMN_SUBSTITUTE};

// Edits the colours of one item at a time, for the calendar (group 0) or the list window. The item
// box is a selector: the colour fields and the relief ask for its current entry at each load and
// store, so a new pick only needs LoadAll. Edits pass through OptionPage into the working copy,
// and AfterChange then hands them on and repaints the preview. Scheme files are read into the same
// working copy or written from it by the two buttons.
class ColorPage : public OptionPage {
 public:
  ColorPage(Session& s, int group) : OptionPage(s, LoadText(IDS_PAGE_COLORS)), group_(group) {}

 private:
  int Item() const {
    const int i = static_cast<int>(SendDlgItemMessageW(dialog_, IDC_COLOR_ITEM, CB_GETCURSEL, 0, 0));
    // With nothing selected the box answers CB_ERR, which is negative; item 0 then stands in, so
    // the index is never below zero.
    return i < 0 ? 0 : i;
  }
  int Row(SettingName name) const { return Option(name, Item()); }
  std::wstring ItemLabel(int i) const { return LoadText(group_ == 0 ? kCalendarItems[i] : kListItems[i]); }

  void Build() override {
    const int items = ColorItemCount(group_);
    // All rows get their names up front, because the fields below follow the selector and can name
    // none themselves. Only the calendar has a relief.
    for (int i = 0; i < items; ++i) {
      const std::wstring label = ItemLabel(i);
      Name(Option(SettingName::ForeColors, i), FormatText(IDS_CUST_NAME_FOREGROUND, label.c_str()));
      Name(Option(SettingName::BackColors, i), FormatText(IDS_CUST_NAME_BACKGROUND, label.c_str()));
      if (group_ == 0)
        Name(Option(SettingName::Relief, i), FormatText(IDS_CUST_NAME_RELIEF, label.c_str()));
    }
    Text(7, 4, 30, LoadText(IDS_CUST_ITEM));
    std::vector<std::wstring> names;
    for (int i = 0; i < items; ++i) names.push_back(ItemLabel(i));
    Combo(IDC_COLOR_ITEM, 38, 2, 110, names);
    // Selecting by message sends no CBN_SELCHANGE, so nothing is loaded yet; LoadAll follows once
    // Build is done.
    SendDlgItemMessageW(dialog_, IDC_COLOR_ITEM, CB_SETCURSEL, 0, 0);
    if (group_ == 0) {
      Text(154, 4, 30, LoadText(IDS_CUST_RELIEF));
      // The label is empty because the option changes with the item; its names were given in the
      // loop above.
      Choice(IDC_COLOR_RELIEF, 184, 2, 89,
             {LoadText(IDS_CUST_RELIEF_FLAT), LoadText(IDS_CUST_RELIEF_SUNKEN),
              LoadText(IDS_CUST_RELIEF_RAISED)},
             [this] { return Row(SettingName::Relief); }, L"", EffectiveRelief);
    }
    Text(60, 20, 60, LoadText(IDS_CUST_FOREGROUND));
    Text(124, 20, 60, LoadText(IDS_CUST_BACKGROUND));
    for (int j = 0; j < kColorColumns; ++j) {
      // Rows are 15 units apart, from 32 to 92, so the last field, 12 high, ends at 104, above the
      // scheme group at 110.
      const int y = 32 + 15 * j;
      Text(7, y, 52, LoadText(kColumns[j]));
      ColorFor(IDC_COLOR_FORE + j, 60, y, 40, [this] { return Row(SettingName::ForeColors); }, j);
      Button(IDC_COLOR_FORE_CHOOSE + j, 101, y, 14, LoadText(IDS_CUST_CHOOSE));
      ColorFor(IDC_COLOR_BACK + j, 124, y, 40, [this] { return Row(SettingName::BackColors); }, j);
      Button(IDC_COLOR_BACK_CHOOSE + j, 165, y, 14, LoadText(IDS_CUST_CHOOSE));
    }
    preview_ = CreatePreview(dialog_, IDC_COLOR_PREVIEW, 184, 20, 89, 168, s_, group_);
    Group(7, 110, 174, 78, LoadText(IDS_CUST_SCHEME));
    Text(12, 122, 52, LoadText(IDS_CUST_SCHEME_NAME_LABEL));
    Edit(IDC_COLOR_SCHEME_NAME, 66, 120, 110, Option(SettingName::SchemeName),
         LoadText(IDS_CUST_SCHEME_NAME_LABEL));
    Text(12, 138, 52, LoadText(IDS_CUST_SCHEME_FILE));
    // Editable, so that a scheme can be saved under a name not yet in the list.
    Combo(IDC_COLOR_SCHEME_FILE, 66, 136, 110, SchemeFiles(), true);
    Button(IDC_COLOR_LOAD, 66, 152, 34, LoadText(IDS_CUST_LOAD));
    Button(IDC_COLOR_SAVE, 104, 152, 34, LoadText(IDS_CUST_SAVE));
    Text(12, 170, 166, FormatText(IDS_CUST_SCHEME_NOTE, SchemeExtension(group_)));
  }

  // The scheme files of the program folder, without their extension.
  std::vector<std::wstring> SchemeFiles() const {
    std::vector<std::wstring> names;
    const std::wstring pattern =
        WideFromSjis(JoinPath(s_.ProgramDir(), std::string("*") + SchemeExtension(group_)));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    // No match, or a folder that cannot be read, gives an empty list.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      std::wstring name = found.cFileName;
      // Only the last extension is cut, so a name with further dots keeps them.
      const std::size_t dot = name.rfind(L'.');
      if (dot != std::wstring::npos) name.resize(dot);
      names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string SchemePath() const {
    // The name goes into the path as typed; OnButton checks it with IsSchemeFileName before using
    // this.
    return JoinPath(s_.ProgramDir(), SjisFromWide(ControlText(IDC_COLOR_SCHEME_FILE)) +
                                         SchemeExtension(group_));
  }

  void Message(int text) {
    TellUser(dialog_, BoxKind::Warning, text);
  }

  void OnSelector(int id) override {
    // Shows the newly picked item's values. This is no change of a setting, so Changed is not
    // called.
    if (id == IDC_COLOR_ITEM) LoadAll();
  }
  // Back on this page: other pages may have changed the fonts or the style.
  void AfterLoad() override {
    // The first test matters for a load that comes before the preview exists.
    if (preview_ && group_ == 0) RemakePreviewFonts(preview_);
  }

  void OnButton(int id) override {
    if (id >= IDC_COLOR_FORE_CHOOSE && id < IDC_COLOR_FORE_CHOOSE + kColorColumns) {
      // Field and chooser share the column offset: button 1342 gives column 2 and so field 1322.
      Choose(IDC_COLOR_FORE + (id - IDC_COLOR_FORE_CHOOSE));
    } else if (id >= IDC_COLOR_BACK_CHOOSE && id < IDC_COLOR_BACK_CHOOSE + kColorColumns) {
      Choose(IDC_COLOR_BACK + (id - IDC_COLOR_BACK_CHOOSE));
    } else if (id == IDC_COLOR_LOAD || id == IDC_COLOR_SAVE) {
      const std::string name = SjisFromWide(ControlText(IDC_COLOR_SCHEME_FILE));
      // Checked for loading and saving alike, before the name becomes part of a path.
      if (!IsSchemeFileName(name)) {
        Message(IDS_CUST_SCHEME_NAME);
        return;
      }
      if (id == IDC_COLOR_LOAD) {
        if (GetFileAttributesW(WideFromSjis(SchemePath()).c_str()) == INVALID_FILE_ATTRIBUTES) {
          Message(IDS_CUST_NO_SCHEME_FILE);
          return;
        }
        LoadSchemeIntoOptions(FileProfileStore(), SchemePath(), group_, s_.options);
        // The load changes many options without passing through Store, so AfterChange does not
        // run; its steps are done here for every scheme option but the name.
        for (int i = 0; i < s_.options.Count(); ++i)
          if (IsSchemeOption(s_.options.Entry(i)) && s_.options.Entry(i).id.name != SettingName::SchemeName)
            PreviewOption(s_, i);
        LoadAll();
        // Needed explicitly, as LoadAll holds back the notifications that would otherwise enable
        // Apply.
        Changed();
        InvalidateRect(preview_, nullptr, FALSE);
      } else if (SaveScheme(SchemePath(), s_.options) == IniWriteResult::Failed) {
        Message(IDS_CUST_SCHEME_WRITE_FAILED);
      } else {
        HWND combo = GetDlgItem(dialog_, IDC_COLOR_SCHEME_FILE);
        const std::wstring text = ControlText(IDC_COLOR_SCHEME_FILE);
        // The list was read once in Build, so a newly saved name is added by hand. The search
        // covers the whole list and ignores case, so saving again over a file adds no second
        // entry.
        if (SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(text.c_str())) == CB_ERR)
          SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
      }
    }
  }

  void Choose(int edit) {
    int value = 0;
    // An unreadable field starts the chooser at 0, black.
    if (!ParseColorText(ControlText(edit), value)) value = 0;
    // Setting the field sends EN_CHANGE, so the colour is stored and previewed as if typed. If the
    // chooser gives none, the field is left alone.
    if (ChooseColorValue(dialog_, value)) SetDlgItemTextW(dialog_, edit, ColorText(value).c_str());
  }

  void AfterChange(int option) override {
    // The scheme's name has no look to preview, so it is not handed on.
    if (IsSchemeOption(s_.options.Entry(option)) && s_.options.Entry(option).id.name != SettingName::SchemeName)
      PreviewOption(s_, option);
    InvalidateRect(preview_, nullptr, FALSE);
  }

  int group_;
  HWND preview_ = nullptr;
};

}  // namespace

std::unique_ptr<OptionPage> MakeColorPage(Session& s, int group) {
  return std::make_unique<ColorPage>(s, group);
}

}  // namespace mirt
