// 動作: the behaviour switches, the date watch and the birthday tune.
#include "customiser/choosers.h"
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "family/win32/wide_text.h"

namespace mirt {
namespace {

class BehaviourPage : public OptionPage {
 public:
  explicit BehaviourPage(Session& s) : OptionPage(s, L"動作") {}

 private:
  void Build() override {
    Group(7, 4, 266, 52, L"予定の印をつける日");
    Check(IDC_ENV_CYEAR, 14, 16, 120, L"毎年の予定", Option("env", "cyear"));
    Check(IDC_ENV_CMON, 140, 16, 126, L"毎月の予定", Option("env", "cmon"));
    Check(IDC_ENV_CWEEK, 14, 28, 120, L"毎週の予定", Option("env", "cweek"));
    Check(IDC_ENV_CBIR, 140, 28, 126, L"誕生日", Option("env", "cbir"));
    Text(14, 40, 250, L"(予定の印はすぐに付け直されます)");
    Text(7, 64, 70, L"日付の変わり目");
    Choice(IDC_ENV_CDT, 80, 62, 150, {L"見ない", L"新しい日付に自動で移る", L"移るか尋ねる"},
           [this] { return Option("env", "cdt"); }, L"日付の変わり目",
           [](int v) { return v == 0 ? 0 : v == 1 ? 1 : 2; });
    Check(IDC_ENV_MIDI, 7, 82, 260, L"誕生日に曲を鳴らす", Option("env", "midi"));
    Check(IDC_ENV_MIW, 7, 94, 260, L"最小化したとき一覧と編集のウィンドウを隠す", Option("env", "miw"));
    Check(IDC_ENV_SAV, 7, 106, 260, L"閉じるときウィンドウの位置を保存する", Option("env", "sav"));
    Check(IDC_ENV_CON, 7, 118, 260, L"カレンダーと一覧を重ねて前に出す", Option("env", "con"));
    Text(7, 138, 80, L"誕生日の曲");
    Edit(IDC_ENV_TUNE, 7, 150, 220, Option("env", "bwavepath"), L"誕生日の曲");
    Button(IDC_ENV_TUNE_BROWSE, 231, 149, 42, L"参照...");
  }
  void OnButton(int id) override {
    if (id != IDC_ENV_TUNE_BROWSE) return;
    std::wstring file = ControlText(IDC_ENV_TUNE);
    if (ChooseFile(dialog_, L"曲 (*.mid;*.wav)\0*.mid;*.wav\0すべて (*.*)\0*.*\0", file))
      SetDlgItemTextW(dialog_, IDC_ENV_TUNE, file.c_str());
  }
};

}  // namespace

std::unique_ptr<OptionPage> MakeBehaviourPage(Session& s) {
  return std::make_unique<BehaviourPage>(s);
}

}  // namespace mirt
