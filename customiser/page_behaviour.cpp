// 動作: the behaviour switches, the day tooltip, the date watch, the birthday tune and the
// reminders' minutes.
#include "customiser/choosers.h"
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "resources/text_ids.h"

namespace mirt {
namespace {

// Lays out the behaviour settings and binds each to a fixed option, so that OptionPage alone loads
// and stores them. Build runs once, when the dialog is created, and makes the bindings that later
// loads walk through. The page's own code handles just the browse button, whose result travels
// through the tune's edit field like typed text.
class BehaviourPage : public OptionPage {
 public:
  explicit BehaviourPage(Session& s) : OptionPage(s, LoadText(IDS_PAGE_BEHAVIOUR)) {}

 private:
  void Build() override {
    Group(7, 4, 266, 52, LoadText(IDS_CUST_MARK_GROUP));
    Check(IDC_ENV_CYEAR, 14, 16, 120, LoadText(IDS_CUST_YEARLY), Option(SettingName::EnvCyear));
    Check(IDC_ENV_CMON, 140, 16, 126, LoadText(IDS_CUST_MONTHLY), Option(SettingName::EnvCmon));
    Check(IDC_ENV_CWEEK, 14, 28, 120, LoadText(IDS_CUST_WEEKLY), Option(SettingName::EnvCweek));
    Check(IDC_ENV_CBIR, 140, 28, 126, LoadText(IDS_CUST_BIRTHDAYS), Option(SettingName::EnvCbir));
    Text(14, 40, 250, LoadText(IDS_CUST_MARK_NOTE));
    Text(7, 64, 70, LoadText(IDS_CUST_DATE_CHANGE));
    // The mapping shows 0 and 1 as themselves and any other number as the third entry, so a stored
    // 7 appears as the asking choice and stays 7 until a different entry is picked.
    Choice(IDC_ENV_CDT, 80, 62, 150,
           LoadTexts({IDS_CUST_DATE_CHANGE_OFF, IDS_CUST_DATE_CHANGE_FOLLOW,
                      IDS_CUST_DATE_CHANGE_ASK}),
           [this] { return Option(SettingName::EnvCdt); }, LoadText(IDS_CUST_DATE_CHANGE),
           [](int v) { return v == 0 ? 0 : v == 1 ? 1 : 2; });
    Check(IDC_ENV_MIDI, 7, 82, 260, LoadText(IDS_CUST_MIDI), Option(SettingName::EnvMidi));
    Check(IDC_ENV_MIW, 7, 94, 260, LoadText(IDS_CUST_MIW), Option(SettingName::EnvMiw));
    Check(IDC_ENV_SAV, 7, 106, 260, LoadText(IDS_CUST_SAV), Option(SettingName::EnvSav));
    Check(IDC_ENV_CON, 7, 118, 260, LoadText(IDS_CUST_CON), Option(SettingName::EnvCon));
    Check(IDC_ENV_TIP, 7, 130, 260, LoadText(IDS_CUST_TIP), Option(SettingName::EnvTip));
    Text(7, 150, 80, LoadText(IDS_CUST_TUNE));
    Edit(IDC_ENV_TUNE, 7, 162, 220, Option(SettingName::BirthdayTune), LoadText(IDS_CUST_TUNE));
    Button(IDC_ENV_TUNE_BROWSE, 231, 161, 42, LoadText(IDS_CUST_BROWSE));
    const int lead = Option(SettingName::ReminderLead);
    Text(7, 182, 150, LoadText(IDS_CUST_RMD));
    Edit(IDC_ENV_RMD, 160, 180, 30, lead, LoadText(IDS_CUST_RMD));
    // The note quotes the option's own upper limit, so it follows a change of the range. Its
    // height of 18 units leaves room for two lines.
    Text(194, 182, 79, FormatText(IDS_CUST_RMD_NOTE, s_.options.Entry(lead).max), -1, 18);
  }
  void OnButton(int id) override {
    if (id != IDC_ENV_TUNE_BROWSE) return;
    // The present text is passed in, and ChooseFile puts the chosen file in the same string.
    std::wstring file = ControlText(IDC_ENV_TUNE);
    if (ChooseFile(dialog_, LoadText(IDS_CUST_TUNE_FILTER), file))
      SetDlgItemTextW(dialog_, IDC_ENV_TUNE, file.c_str());
  }
};

}  // namespace

std::unique_ptr<OptionPage> MakeBehaviourPage(Session& s) {
  return std::make_unique<BehaviourPage>(s);
}

}  // namespace mirt
