// 色: every item's foreground and background per day class, its relief, the named
// scheme files, and the preview.
#include <algorithm>

#include "customiser/choosers.h"
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "customiser/preview.h"
#include "engine/base/paths.h"
#include "engine/base/profile.h"
#include "family/win32/wide_text.h"
#include "options/date_codes.h"
#include "options/scheme_files.h"
#include "view/color_scheme.h"

namespace mirt {
namespace {

const wchar_t* const kCalendarItems[kCalendarColorItems] = {
    L"年月", L"曜日", L"曜日 (選択日)", L"前月・次月の日", L"日 (予定なし)", L"日 (予定あり)",
    L"選択日 (予定なし)", L"選択日 (予定あり)", L"六曜"};
const wchar_t* const kListItems[kListColorItems] = {
    L"背景", L"日付 (選択日以外)", L"日付 (選択日)", L"予定 (選択日以外)", L"予定 (選択日)"};
const wchar_t* const kColumns[kColorColumns] = {L"平日", L"日曜・休日", L"土曜", L"祝日",
                                                L"振替休日"};

class ColorPage : public OptionPage {
 public:
  ColorPage(Session& s, int group) : OptionPage(s, L"色"), group_(group) {}

 private:
  int Item() const {
    const int i = static_cast<int>(SendDlgItemMessageW(dialog_, IDC_COLOR_ITEM, CB_GETCURSEL, 0, 0));
    return i < 0 ? 0 : i;
  }
  int Row(const char* section) const { return Option(section, ColorItemName(group_, Item())); }
  const wchar_t* ItemLabel(int i) const { return group_ == 0 ? kCalendarItems[i] : kListItems[i]; }

  void Build() override {
    const int items = ColorItemCount(group_);
    for (int i = 0; i < items; ++i) {
      Name(Option("colorf", ColorItemName(group_, i)), std::wstring(ItemLabel(i)) + L" の文字色");
      Name(Option("colorb", ColorItemName(group_, i)), std::wstring(ItemLabel(i)) + L" の背景色");
      if (group_ == 0) Name(Option("shadow", ColorItemName(group_, i)), std::wstring(ItemLabel(i)) + L" の立体");
    }
    Text(7, 4, 30, L"項目");
    std::vector<std::wstring> names(group_ == 0 ? kCalendarItems : kListItems,
                                    (group_ == 0 ? kCalendarItems : kListItems) + items);
    Combo(IDC_COLOR_ITEM, 38, 2, 110, names);
    SendDlgItemMessageW(dialog_, IDC_COLOR_ITEM, CB_SETCURSEL, 0, 0);
    if (group_ == 0) {
      Text(154, 4, 30, L"立体");
      Choice(IDC_COLOR_RELIEF, 184, 2, 89, {L"平ら", L"くぼみ", L"浮き出し"},
             [this] { return Row("shadow"); }, L"", EffectiveRelief);
    }
    Text(60, 20, 60, L"文字色");
    Text(124, 20, 60, L"背景色");
    for (int j = 0; j < kColorColumns; ++j) {
      const int y = 32 + 15 * j;
      Text(7, y, 52, kColumns[j]);
      ColorFor(IDC_COLOR_FORE + j, 60, y, 40, [this] { return Row("colorf"); }, j);
      Button(IDC_COLOR_FORE_CHOOSE + j, 101, y, 14, L"…");
      ColorFor(IDC_COLOR_BACK + j, 124, y, 40, [this] { return Row("colorb"); }, j);
      Button(IDC_COLOR_BACK_CHOOSE + j, 165, y, 14, L"…");
    }
    preview_ = CreatePreview(dialog_, IDC_COLOR_PREVIEW, 184, 20, 89, 168, s_, group_);
    Group(7, 110, 174, 78, L"配色");
    Text(12, 122, 52, L"配色の名前");
    Edit(IDC_COLOR_SCHEME_NAME, 66, 120, 110, Option("colorname", "colorname"), L"配色の名前");
    Text(12, 138, 52, L"配色ファイル");
    Combo(IDC_COLOR_SCHEME_FILE, 66, 136, 110, SchemeFiles(), true);
    Button(IDC_COLOR_LOAD, 66, 152, 34, L"読込");
    Button(IDC_COLOR_SAVE, 104, 152, 34, L"保存");
    wchar_t note[96];
    swprintf(note, 96, L"(プログラムのフォルダの *%hs. 色はすぐに見えます)", SchemeExtension(group_));
    Text(12, 170, 166, note);
  }

  // The scheme files of the program folder, without their extension.
  std::vector<std::wstring> SchemeFiles() const {
    std::vector<std::wstring> names;
    const std::wstring pattern =
        WideFromSjis(JoinPath(s_.ProgramDir(), std::string("*") + SchemeExtension(group_)));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      std::wstring name = found.cFileName;
      const std::size_t dot = name.rfind(L'.');
      if (dot != std::wstring::npos) name.resize(dot);
      names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string SchemePath() const {
    return JoinPath(s_.ProgramDir(), SjisFromWide(ControlText(IDC_COLOR_SCHEME_FILE)) +
                                         SchemeExtension(group_));
  }

  void Message(const std::wstring& text) {
    MessageBoxW(dialog_, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
  }

  void OnSelector(int id) override {
    if (id == IDC_COLOR_ITEM) LoadAll();
  }
  // Back on this page: other pages may have changed the fonts or the style.
  void AfterLoad() override {
    if (preview_ && group_ == 0) RemakePreviewFonts(preview_);
  }

  void OnButton(int id) override {
    if (id >= IDC_COLOR_FORE_CHOOSE && id < IDC_COLOR_FORE_CHOOSE + kColorColumns) {
      Choose(IDC_COLOR_FORE + (id - IDC_COLOR_FORE_CHOOSE));
    } else if (id >= IDC_COLOR_BACK_CHOOSE && id < IDC_COLOR_BACK_CHOOSE + kColorColumns) {
      Choose(IDC_COLOR_BACK + (id - IDC_COLOR_BACK_CHOOSE));
    } else if (id == IDC_COLOR_LOAD || id == IDC_COLOR_SAVE) {
      const std::string name = SjisFromWide(ControlText(IDC_COLOR_SCHEME_FILE));
      if (!IsSchemeFileName(name)) {
        Message(L"配色ファイルの名前は英数字と空白, - _ ( ) . の 64 文字までにしてください.");
        return;
      }
      if (id == IDC_COLOR_LOAD) {
        if (GetFileAttributesW(WideFromSjis(SchemePath()).c_str()) == INVALID_FILE_ATTRIBUTES) {
          Message(L"その配色ファイルはありません.");
          return;
        }
        LoadSchemeIntoOptions(FileProfileStore(), SchemePath(), group_, s_.options);
        for (int i = 0; i < s_.options.Count(); ++i)
          if (IsSchemeOption(s_.options.Entry(i)) && s_.options.Entry(i).section != "colorname")
            PreviewOption(s_, i);
        LoadAll();
        Changed();
        InvalidateRect(preview_, nullptr, FALSE);
      } else if (SaveScheme(SchemePath(), s_.options) == IniWriteResult::Failed) {
        Message(L"配色ファイルに書き込めません.");
      } else {
        HWND combo = GetDlgItem(dialog_, IDC_COLOR_SCHEME_FILE);
        const std::wstring text = ControlText(IDC_COLOR_SCHEME_FILE);
        if (SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(text.c_str())) == CB_ERR)
          SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
      }
    }
  }

  void Choose(int edit) {
    int value = 0;
    if (!ParseColorText(ControlText(edit), value)) value = 0;
    if (ChooseColorValue(dialog_, value)) SetDlgItemTextW(dialog_, edit, ColorText(value).c_str());
  }

  void AfterChange(int option) override {
    if (IsSchemeOption(s_.options.Entry(option)) && s_.options.Entry(option).section != "colorname")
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
