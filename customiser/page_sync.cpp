// 同期: the CalDAV server, its user and password, the calendar found there, the interval
// and the birthdays; 接続テスト asks the server with what is typed.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "customiser/sync_password.h"
#include "customiser/sync_probe.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "options/option_table.h"
#include "resources/text_ids.h"

namespace mirt {
namespace {

// Edits the server settings and tests them without holding up the dialog. StartTest gathers what
// the fields hold and starts a probe, which reports back to the dialog with this message;
// ShowResult then fills the calendar list. The password is not an option like the rest: it is
// registered with the session as a page file, which asks whether a change is pending and writes it
// when told to. found_ keeps the last successful test and shown_ what the combo lists, so a
// selection is always looked up in shown_.
constexpr UINT kProbeDone = WM_APP + 1;
// Keeps a long answer from the server from flooding the small result field; counted in wchar_t
// units.
constexpr std::size_t kMostProblemCharacters = 600;

// An entry of the calendar list: what it shows, and the [sync] calendar value it stands for.
struct CalendarEntry {
  std::wstring shown;
  std::string value;  // Shift-JIS; "" for the calendar the address leads to
};

class SyncPage : public OptionPage {
 public:
  explicit SyncPage(Session& s) : OptionPage(s, LoadText(IDS_PAGE_SYNC)) {
    // These functions hold this, so the page must live as long as the session may call them. They
    // are registered before the page has a window, which is why PasswordPending tests dialog_
    // first.
    s.pageFiles.push_back({[this] { return PasswordPending(); },
                           [this](HWND owner) { return WritePassword(owner); },
                           EFFECT_CALENDAR_TEXTS});  // the calendars reread their sync settings
  }

 private:
  void Build() override {
    Text(7, 4, 266, LoadText(IDS_CUST_SYNC_URL));
    Edit(IDC_SYNC_URL, 7, 15, 266, Option(SettingName::SyncUrl), LoadText(IDS_CUST_SYNC_URL));
    Text(7, 33, 62, LoadText(IDS_CUST_SYNC_USER));
    Edit(IDC_SYNC_USER, 70, 31, 130, Option(SettingName::SyncUser), LoadText(IDS_CUST_SYNC_USER));
    Text(7, 49, 62, LoadText(IDS_CUST_SYNC_PASSWORD));
    // Made directly and not with Edit, because an Edit is tied to an option and the password must
    // not become one.
    Make(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD, IDC_SYNC_PASSWORD, 70, 47, 130, 12,
         WS_EX_CLIENTEDGE);
    Text(70, 60, 203, L"", IDC_SYNC_PASSWORD_STATE);
    Make(L"BUTTON", LoadText(IDS_CUST_SYNC_FORGET), WS_TABSTOP | BS_AUTOCHECKBOX, IDC_SYNC_FORGET, 70,
         72, 203, 10);
    Button(IDC_SYNC_TEST, 7, 86, 72, LoadText(IDS_CUST_SYNC_TEST));
    Text(84, 84, 189, L"", IDC_SYNC_RESULT, 27);
    Text(7, 115, 82, LoadText(IDS_CUST_SYNC_CALENDAR));
    // Starts empty; ShowCalendars fills it after each load and each successful test.
    Combo(IDC_SYNC_CALENDAR, 90, 113, 183, {});
    const int interval = Option(SettingName::SyncInterval);
    Text(7, 132, 82, LoadText(IDS_CUST_SYNC_INTERVAL));
    Edit(IDC_SYNC_INTERVAL, 90, 130, 30, interval, LoadText(IDS_CUST_SYNC_INTERVAL));
    Text(124, 132, 149, FormatText(IDS_CUST_SYNC_INTERVAL_NOTE, s_.options.Entry(interval).max), -1, 18);
    Check(IDC_SYNC_BIRTHDAYS, 7, 150, 266, LoadText(IDS_CUST_SYNC_BIRTHDAYS),
          Option(SettingName::SyncBirthdays));
    Text(7, 164, 266, LoadText(IDS_CUST_SYNC_NOTE), -1, 20);
  }

  void AfterLoad() override {
    ShowPasswordState();
    ShowCalendars();
  }

  // Ticking the forget box deletes nothing yet. It only reports a change, and the stored password
  // goes when WritePassword runs.
  void OnButton(int id) override {
    if (id == IDC_SYNC_TEST) StartTest();
    if (id == IDC_SYNC_FORGET) Changed();
  }

  void OnEditChange(int id) override {
    if (id == IDC_SYNC_PASSWORD) Changed();
  }

  void OnSelector(int id) override {
    if (id != IDC_SYNC_CALENDAR) return;
    const LRESULT pick = SendDlgItemMessageW(dialog_, IDC_SYNC_CALENDAR, CB_GETCURSEL, 0, 0);
    // A pick of -1 means no selection. The entries were added in the order of shown_, so the index
    // fits both; a sorted combo would break that.
    if (pick < 0 || static_cast<std::size_t>(pick) >= shown_.size()) return;
    SetCalendar(shown_[static_cast<std::size_t>(pick)].value);
  }

  bool OnPageMessage(UINT message, WPARAM, LPARAM lParam) override {
    if (message != kProbeDone) return false;
    ShowResult(*TakeSyncProbeResult(lParam));
    return true;
  }

  // The password: typed anew, or the stored one forgotten with the field left empty.
  bool PasswordPending() const {
    if (dialog_ == nullptr) return false;
    // Typed text always counts as a change. The forget box counts only while a password is stored,
    // as otherwise there is nothing to remove.
    return !ControlText(IDC_SYNC_PASSWORD).empty() ||
           (Forgetting() && SyncPasswordStored(s_));
  }
  bool Forgetting() const {
    return SendDlgItemMessageW(dialog_, IDC_SYNC_FORGET, BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  // An empty field leads to forgetting without a look at the box, so this must be called only when
  // PasswordPending said yes. Typed text wins over a ticked box.
  bool WritePassword(HWND owner) {
    std::wstring typed = ControlText(IDC_SYNC_PASSWORD);
    const bool done = typed.empty() ? ForgetSyncPassword(s_, owner) : StoreSyncPassword(s_, owner, typed);
    // Wipes this copy of the password. SecureZeroMemory is used because the compiler may drop an
    // ordinary clearing of memory that is not read again.
    SecureZeroMemory(typed.data(), typed.size() * sizeof(wchar_t));
    // The field and the box are cleared only after success. After a failure they stay as they are,
    // so the change is still pending and can be tried again.
    if (done) {
      SetControlText(IDC_SYNC_PASSWORD, L"");
      SendDlgItemMessageW(dialog_, IDC_SYNC_FORGET, BM_SETCHECK, BST_UNCHECKED, 0);
      ShowPasswordState();
    }
    return done;
  }
  void ShowPasswordState() {
    const bool stored = SyncPasswordStored(s_);
    SetControlText(IDC_SYNC_PASSWORD_STATE, LoadText(stored ? IDS_CUST_SYNC_STORED : IDS_CUST_SYNC_NOT_STORED));
    EnableWindow(GetDlgItem(dialog_, IDC_SYNC_FORGET), stored);
  }

  // The calendars the last test found, with the chosen one first when it is not among them.
  void ShowCalendars() {
    const int option = Option(SettingName::SyncCalendar);
    if (option < 0) return;
    const std::string& current = s_.options.Current(option);
    shown_ = found_;
    std::size_t pick = 0;
    while (pick < shown_.size() && shown_[pick].value != current) ++pick;
    // With A and B found and C chosen, the list becomes C, A, B and C is selected; with B chosen
    // it stays A, B and the pick is 1. The user's choice thus stays visible even if the server did
    // not report it, or before any test has run.
    if (pick == shown_.size()) {
      shown_.insert(shown_.begin(),
                    {current.empty() ? LoadText(IDS_CUST_SYNC_ADDRESSED) : WideFromSjis(current), current});
      pick = 0;
    }
    HWND combo = GetDlgItem(dialog_, IDC_SYNC_CALENDAR);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const CalendarEntry& e : shown_)
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.shown.c_str()));
    SendMessageW(combo, CB_SETCURSEL, pick, 0);
  }
  void SetCalendar(const std::string& value) {
    const int option = Option(SettingName::SyncCalendar);
    // Choosing the present value again is no change, so Changed is not called for it.
    if (option < 0 || s_.options.Current(option) == value) return;
    s_.options.Set(option, value);
    Changed();
  }

  void StartTest() {
    SyncProbe probe;
    if (!sync::ParseUrl(Utf8FromWide(ControlText(IDC_SYNC_URL)), probe.url)) {
      SetControlText(IDC_SYNC_RESULT, LoadText(IDS_CUST_SYNC_BAD_URL));
      return;
    }
    probe.user = Utf8FromWide(ControlText(IDC_SYNC_USER));
    std::wstring typed = ControlText(IDC_SYNC_PASSWORD);
    // Typed text comes first. With an empty field the stored password is used, unless the forget
    // box is ticked: then the test runs with none, as it would after the change is written.
    probe.password = typed.empty() ? (Forgetting() ? "" : StoredSyncPassword(s_)) : Utf8FromWide(typed);
    SecureZeroMemory(typed.data(), typed.size() * sizeof(wchar_t));
    // If no probe starts, the button must stay enabled, since no message will come to enable it
    // again.
    if (!StartSyncProbe(dialog_, kProbeDone, std::move(probe))) return;
    EnableWindow(GetDlgItem(dialog_, IDC_SYNC_TEST), FALSE);
    SetControlText(IDC_SYNC_RESULT, LoadText(IDS_CUST_SYNC_TESTING));
  }
  void ShowResult(const SyncProbeResult& r) {
    EnableWindow(GetDlgItem(dialog_, IDC_SYNC_TEST), TRUE);
    if (!r.found) {
      std::wstring problem = WideFromUtf8(r.problem);
      // Cut before it is formatted, so the sentence around the problem stays whole.
      if (problem.size() > kMostProblemCharacters) problem.resize(kMostProblemCharacters);
      SetControlText(IDC_SYNC_RESULT, FormatText(IDS_CUST_SYNC_FAILED, problem.c_str()));
      return;
    }
    // Reached only after success; a failed test returns above and leaves the earlier list in
    // place.
    found_.clear();
    for (const sync::CalendarCollection& c : r.calendars) {
      const std::wstring address = WideFromUtf8(c.url.Text());
      // The only calendar is the one the address leads to.
      found_.push_back({c.displayName.empty() ? address : WideFromUtf8(c.displayName),
                        r.calendars.size() == 1 ? "" : SjisFromWide(address)});
    }
    SetControlText(IDC_SYNC_RESULT, FormatText(IDS_CUST_SYNC_FOUND, static_cast<int>(found_.size())));
    // A choice among them: the one chosen before, else the first.
    const int option = Option(SettingName::SyncCalendar);
    bool kept = false;
    for (const CalendarEntry& e : found_) kept = kept || (option >= 0 && e.value == s_.options.Current(option));
    // If the choice was the addressed calendar, stored as an empty value, and the server now
    // reports two, neither matches, so the first one's address is set and the page counts as
    // changed. A choice that is still among them is not touched.
    if (!kept && !found_.empty()) SetCalendar(found_.front().value);
    ShowCalendars();
  }

  std::vector<CalendarEntry> found_;  // by the last test
  std::vector<CalendarEntry> shown_;  // in the list now
};

}  // namespace

std::unique_ptr<OptionPage> MakeSyncPage(Session& s) { return std::make_unique<SyncPage>(s); }

}  // namespace mirt
