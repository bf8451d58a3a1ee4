// フォルダ: the schedule, birthday and journal folders, the editor, and the file to
// subscribe to.
#include "customiser/choosers.h"
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "family/win32/family_text.h"
#include "resources/text_ids.h"

namespace mirt {
namespace {

// Edits the folders, the editor's settings and the subscription file, and further down the
// switches of the menu items. Build ties each field to its option, and the three folder rows are
// laid out by index, so their control ids must be consecutive. OnButton finds the field that
// belongs to a browse button, gives its present text to a chooser and puts the answer back in the
// field. The option is not written there: the field's change notification does the rest, as it
// does for typing.
class FolderPage : public OptionPage {
 public:
  explicit FolderPage(Session& s) : OptionPage(s, LoadText(IDS_PAGE_FOLDERS)) {}

 private:
  void Build() override {
    const std::vector<std::wstring> labels =
        LoadTexts({IDS_CUST_DIR_SCHEDULE, IDS_CUST_DIR_BIRTHDAY, IDS_CUST_DIR_DIARY});
    // Same order as the labels and as the ids of the edit fields and browse buttons; the loop
    // below uses one index for all of them.
    const SettingName folders[3] = {SettingName::ScheduleDir, SettingName::BirthdayDir,
                                    SettingName::DiaryDir};
    for (int i = 0; i < 3; ++i) {
      // Rows are 26 units apart, at 4, 30 and 56, with the field 11 units under its label. The
      // last field starts at 67, which leaves room for the note at 82.
      const int y = 4 + 26 * i;
      const std::wstring& label = labels[static_cast<std::size_t>(i)];
      Text(7, y, 200, label);
      Edit(IDC_DIR_SCHEDULE + i, 7, y + 11, 220, Option(folders[i]), label);
      Button(IDC_DIR_SCHEDULE_BROWSE + i, 231, y + 10, 42, LoadText(IDS_CUST_BROWSE));
    }
    Text(7, 82, 266, LoadText(IDS_CUST_DIR_NOTE));
    Group(7, 94, 266, 70, LoadText(IDS_CUST_EDITOR));
    Text(14, 107, 60, LoadText(IDS_CUST_MENU_NAME));
    Edit(IDC_DIR_NAME, 76, 105, 120, Option(SettingName::EditorCaption), LoadText(IDS_CUST_EDITOR_MENU_NAME));
    Text(14, 124, 60, LoadText(IDS_CUST_PROGRAM));
    Edit(IDC_DIR_PROGRAM, 76, 122, 150, Option(SettingName::EditorProgram), LoadText(IDS_CUST_EDITOR_PROGRAM));
    Button(IDC_DIR_PROGRAM_BROWSE, 228, 121, 40, LoadText(IDS_CUST_BROWSE));
    Text(14, 141, 60, LoadText(IDS_CUST_OPEN_FILE));
    // The option holds which kind of file the editor opens, and the entries must stay in the order
    // of its values.
    Choice(IDC_DIR_OPT, 76, 139, 150,
           LoadTexts({IDS_CUST_OPEN_SCHEDULE, IDS_CUST_OPEN_BIRTHDAYS, IDS_CUST_OPEN_DIARY,
                      IDS_CUST_OPEN_JOURNAL}),
           [this] { return Option(SettingName::EditorFileChoice); }, LoadText(IDS_CUST_EDITOR_FILE));
    Check(IDC_DIR_ICS, 7, 167, 266, LoadText(IDS_CUST_ICS), Option(SettingName::Subscribe));
    Edit(IDC_DIR_ICS_FILE, 7, 179, 220, Option(SettingName::SubscribeFile), LoadText(IDS_CUST_ICS_FILE));
    Button(IDC_DIR_ICS_BROWSE, 231, 178, 42, LoadText(IDS_CUST_BROWSE));
  }
  void OnButton(int id) override {
    // A range test that counts on the three folder buttons having consecutive ids, with the
    // schedule's first and the diary's last.
    if (id >= IDC_DIR_SCHEDULE_BROWSE && id <= IDC_DIR_DIARY_BROWSE) {
      // The button's distance from the first one is also the field's: the second button has
      // distance 1 and so leads to the birthday field.
      const int edit = IDC_DIR_SCHEDULE + (id - IDC_DIR_SCHEDULE_BROWSE);
      std::wstring folder = ControlText(edit);
      // The chooser works on a copy of the text. When it returns false the field is left alone, so
      // cancelling changes nothing.
      if (ChooseFolder(dialog_, LoadText(IDS_CUST_CHOOSE_FOLDER), folder))
        SetDlgItemTextW(dialog_, edit, folder.c_str());
    } else if (id == IDC_DIR_PROGRAM_BROWSE) {
      std::wstring file = ControlText(IDC_DIR_PROGRAM);
      if (ChooseFile(dialog_, LoadText(IDS_CUST_PROGRAM_FILTER), file))
        SetDlgItemTextW(dialog_, IDC_DIR_PROGRAM, file.c_str());
    } else if (id == IDC_DIR_ICS_BROWSE) {
      std::wstring file = ControlText(IDC_DIR_ICS_FILE);
      // The subscription file is chosen as a file to write, with ics as its extension, while the
      // program above is chosen as an existing file.
      if (ChooseFileToWrite(dialog_, LoadText(IDS_IMPORT_FILTER), L"ics", file))
        SetDlgItemTextW(dialog_, IDC_DIR_ICS_FILE, file.c_str());
    }
  }
};

// Nine switches, held as one indexed option, MenuItem, so the position of a label in the list
// decides which switch it sets.
class MenuPage : public OptionPage {
 public:
  explicit MenuPage(Session& s) : OptionPage(s, LoadText(IDS_PAGE_MENU)) {}

 private:
  void Build() override {
    Text(7, 4, 266, LoadText(IDS_CUST_MENU_NOTE));
    const std::vector<std::wstring> items =
        LoadTexts({IDS_CUST_MENU_SCHEDULE, IDS_CUST_MENU_DAY_SCHEDULES, IDS_CUST_BIRTHDAYS,
                   IDS_CUST_MENU_DAY_OFF, IDS_CUST_YEARLY, IDS_CUST_MONTHLY,
                   IDS_CUST_MENU_MONTHLY_LATER, IDS_CUST_MENU_MONTHLY_EARLIER,
                   IDS_CUST_WEEKLY});
    // Items 4 to 8 are indented by 10 units, which shows them as belonging under item 3, the day
    // off. The rows run from 20 to 132; an item put in anywhere but at the end shifts the index of
    // those after it.
    for (int i = 0; i < 9; ++i)
      Check(IDC_MENU_SCH + i, i >= 4 ? 24 : 14, 20 + 14 * i, 240,
            items[static_cast<std::size_t>(i)],
            Option(SettingName::MenuItem, i));
  }
};

}  // namespace

std::unique_ptr<OptionPage> MakeFolderPage(Session& s) { return std::make_unique<FolderPage>(s); }
std::unique_ptr<OptionPage> MakeMenuPage(Session& s) { return std::make_unique<MenuPage>(s); }

}  // namespace mirt
