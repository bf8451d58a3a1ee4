// フォルダ: the schedule, birthday and journal folders, and the editor.
#include "customiser/choosers.h"
#include "customiser/control_ids.h"
#include "customiser/pages.h"

namespace mirt {
namespace {

class FolderPage : public OptionPage {
 public:
  explicit FolderPage(Session& s) : OptionPage(s, L"フォルダ") {}

 private:
  void Build() override {
    const wchar_t* labels[3] = {L"予定のフォルダ", L"誕生日のフォルダ", L"日記・日誌のフォルダ"};
    const char* keys[3] = {"schpath", "birpath", "nikpath"};
    for (int i = 0; i < 3; ++i) {
      const int y = 4 + 26 * i;
      Text(7, y, 200, labels[i]);
      Edit(IDC_DIR_SCHEDULE + i, 7, y + 11, 220, Option("dir", keys[i]), labels[i]);
      Button(IDC_DIR_SCHEDULE_BROWSE + i, 231, y + 10, 42, L"参照...");
    }
    Text(7, 84, 266, L"(すぐに使われます. あるフォルダを 259 バイトまでで指定します)");
    Group(7, 100, 266, 86, L"エディタ");
    Text(14, 114, 60, L"メニューの名前");
    Edit(IDC_DIR_NAME, 76, 112, 120, Option("dir", "name"), L"エディタのメニューの名前");
    Text(14, 132, 60, L"プログラム");
    Edit(IDC_DIR_PROGRAM, 76, 130, 150, Option("dir", "path"), L"エディタのプログラム");
    Button(IDC_DIR_PROGRAM_BROWSE, 228, 129, 40, L"参照...");
    Text(14, 150, 60, L"開くファイル");
    Choice(IDC_DIR_OPT, 76, 148, 150,
           {L"その月の予定", L"その月の誕生日", L"その日の日記", L"その日の日誌"},
           [this] { return Option("dir", "opt"); }, L"エディタで開くファイル");
  }
  void OnButton(int id) override {
    if (id >= IDC_DIR_SCHEDULE_BROWSE && id <= IDC_DIR_DIARY_BROWSE) {
      const int edit = IDC_DIR_SCHEDULE + (id - IDC_DIR_SCHEDULE_BROWSE);
      std::wstring folder = ControlText(edit);
      if (ChooseFolder(dialog_, L"フォルダを選んでください", folder))
        SetDlgItemTextW(dialog_, edit, folder.c_str());
    } else if (id == IDC_DIR_PROGRAM_BROWSE) {
      std::wstring file = ControlText(IDC_DIR_PROGRAM);
      if (ChooseFile(dialog_, L"プログラム (*.exe)\0*.exe\0すべて (*.*)\0*.*\0", file))
        SetDlgItemTextW(dialog_, IDC_DIR_PROGRAM, file.c_str());
    }
  }
};

class MenuPage : public OptionPage {
 public:
  explicit MenuPage(Session& s) : OptionPage(s, L"メニュー") {}

 private:
  void Build() override {
    Text(7, 4, 266, L"日のメニューに出す項目 (すぐに反映されます)");
    const wchar_t* items[9] = {L"予定",
                               L"指定日の予定 (下の五つをまとめたメニュー)",
                               L"誕生日",
                               L"休日",
                               L"毎年の予定",
                               L"毎月の予定",
                               L"毎月の予定(土日祝日は後にｼﾌﾄ)",
                               L"毎月の予定(土日祝日は前にｼﾌﾄ)",
                               L"毎週の予定"};
    for (int i = 0; i < 9; ++i)
      Check(IDC_MENU_SCH + i, i >= 4 ? 24 : 14, 20 + 14 * i, 240, items[i],
            Option("menu", "sch" + std::to_string(i)));
  }
};

}  // namespace

std::unique_ptr<OptionPage> MakeFolderPage(Session& s) { return std::make_unique<FolderPage>(s); }
std::unique_ptr<OptionPage> MakeMenuPage(Session& s) { return std::make_unique<MenuPage>(s); }

}  // namespace mirt
