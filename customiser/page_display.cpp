// 表示: the window's switches and the three band heights.
#include <cstdio>

#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "options/option_table.h"

namespace mirt {

// Only the colours show at once (the colour page's preview); the rest waits for 適用 or OK.
std::wstring RunningNote(const Session& s) {
  if (!s.calendarsRunning)
    return L"実行中のカレンダーはありません. 変更は設定ファイルに書かれ, 次の起動で読まれます.";
  return s.page == 1 ? L"色の変更はすぐ一覧に映ります. ほかの変更は [適用] か [OK] で反映されます."
                     : L"色の変更はすぐカレンダーに映ります. ほかの変更は [適用] か [OK] で反映されます"
                       L" (ウィンドウの枠は次の起動から).";
}

namespace {

class DisplayPage : public OptionPage {
 public:
  explicit DisplayPage(Session& s) : OptionPage(s, L"表示") {}

 private:
  void Build() override {
    Text(7, 4, 266, RunningNote(s_), IDC_NOTE, 18);
    Group(7, 24, 266, 52, L"ウィンドウの枠 (次に起動したカレンダーから)");
    Check(IDC_STYLE_SIZ, 14, 36, 120, L"サイズを変えられる枠", Option("style", "siz"));
    Check(IDC_STYLE_MIN, 14, 48, 120, L"最小化ボタン", Option("style", "min"));
    Check(IDC_STYLE_MAX, 14, 60, 120, L"最大化ボタン", Option("style", "max"));
    Check(IDC_STYLE_TOP, 140, 36, 126, L"常に手前に表示", Option("style", "top"));
    Check(IDC_STYLE_MBT, 14, 82, 126, L"前月・次月ボタン", Option("style", "mbt"));
    Check(IDC_STYLE_YBT, 140, 82, 126, L"前年・翌年ボタン", Option("style", "ybt"));
    Check(IDC_STYLE_ROK, 14, 94, 126, L"六曜を表示", Option("style", "rok"));
    Check(IDC_STYLE_SPS, 140, 94, 126, L"週を月曜日から始める", Option("style", "sps"));
    Check(IDC_STYLE_FWK, 14, 106, 250, L"1日を常に最上段に置く", Option("style", "fwk"));
    Group(7, 122, 266, 64, L"帯の高さ (ピクセル)");
    const wchar_t* labels[3] = {L"年月の帯", L"曜日の帯", L"ボタンの帯"};
    const char* keys[3] = {"hdt", "hwk", "hbt"};
    const int defaults[3] = {GetSystemMetrics(SM_CYCAPTION) + 4, GetSystemMetrics(SM_CYCAPTION) + 4,
                             GetSystemMetrics(SM_CYHSCROLL)};
    for (int i = 0; i < 3; ++i) {
      const int y = 134 + 16 * i;
      Text(14, y, 60, labels[i]);
      Edit(IDC_STYLE_HDT + i, 76, y, 36, Option("style", keys[i]), labels[i]);
      wchar_t note[80];
      swprintf(note, 80, L"%d～%d, システムの既定 %d", kBandMin, kBandMax, defaults[i]);
      Text(118, y, 150, note);
    }
  }
};

class ListDisplayPage : public OptionPage {
 public:
  explicit ListDisplayPage(Session& s) : OptionPage(s, L"表示") {}

 private:
  void Build() override {
    Text(7, 4, 266, RunningNote(s_), IDC_NOTE, 18);
    Check(IDC_LIST_TOP, 14, 28, 200, L"常に手前に表示", Option("style", "top"));
    Group(7, 46, 266, 70, L"一覧に出す日");
    Text(14, 60, 40, L"範囲");
    Choice(IDC_LIST_RANGE, 56, 58, 140, {L"選択日の前後の日数", L"選択日の月", L"選択日の週 (日曜～土曜)"},
           [this] { return Option("ovl", "range"); }, L"一覧の範囲");
    Text(14, 78, 60, L"前の日数");
    Edit(IDC_LIST_PRED, 76, 76, 36, Option("ovl", "pred"), L"前の日数");
    Text(14, 96, 60, L"後の日数");
    Edit(IDC_LIST_AFTD, 76, 94, 36, Option("ovl", "aftd"), L"後の日数");
    wchar_t note[64];
    swprintf(note, 64, L"0～%d 日 (範囲が前後の日数のとき)", kListDaysMax);
    Text(118, 86, 150, note);
  }
};

}  // namespace

std::unique_ptr<OptionPage> MakeDisplayPage(Session& s) { return std::make_unique<DisplayPage>(s); }
std::unique_ptr<OptionPage> MakeListDisplayPage(Session& s) {
  return std::make_unique<ListDisplayPage>(s);
}

}  // namespace mirt
