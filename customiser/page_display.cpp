// 表示: the window's switches and the three band heights.
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "family/win32/family_text.h"
#include "options/option_table.h"
#include "resources/text_ids.h"

namespace mirt {

// Only the colours show at once (the colour page's preview); the rest waits for 適用 or OK.
std::wstring RunningNote(const Session& s) {
  // This test comes first because the two notes below both speak of running calendars; s.page
  // matters only once they are known to run.
  if (!s.calendarsRunning) return LoadText(IDS_CUST_NOTE_NOT_RUNNING);
  return LoadText(s.page == 1 ? IDS_CUST_NOTE_LIST_RUNNING : IDS_CUST_NOTE_RUNNING);
}

namespace {

// Build places all the controls and ties each switch and number to its option. The page needs no
// handlers of its own, because none of its controls depends on another.
class DisplayPage : public OptionPage {
 public:
  explicit DisplayPage(Session& s) : OptionPage(s, LoadText(IDS_PAGE_DISPLAY)) {}

 private:
  void Build() override {
    Text(7, 4, 266, RunningNote(s_), IDC_NOTE, 18);
    Group(7, 24, 266, 52, LoadText(IDS_CUST_FRAME));
    Check(IDC_STYLE_SIZ, 14, 36, 120, LoadText(IDS_CUST_SIZ), Option(SettingName::StyleSiz));
    Check(IDC_STYLE_MIN, 14, 48, 120, LoadText(IDS_CUST_MIN), Option(SettingName::StyleMin));
    Check(IDC_STYLE_MAX, 14, 60, 120, LoadText(IDS_CUST_MAX), Option(SettingName::StyleMax));
    Check(IDC_STYLE_TOP, 140, 36, 126, LoadText(IDS_CUST_TOP), Option(SettingName::StyleTop));
    Check(IDC_STYLE_MBT, 14, 82, 126, LoadText(IDS_CUST_MBT), Option(SettingName::StyleMbt));
    Check(IDC_STYLE_YBT, 140, 82, 126, LoadText(IDS_CUST_YBT), Option(SettingName::StyleYbt));
    Check(IDC_STYLE_ROK, 14, 94, 126, LoadText(IDS_CUST_ROK), Option(SettingName::StyleRok));
    Check(IDC_STYLE_SPS, 140, 94, 126, LoadText(IDS_CUST_SPS), Option(SettingName::StyleSps));
    Check(IDC_STYLE_FWK, 14, 106, 250, LoadText(IDS_CUST_FWK), Option(SettingName::StyleFwk));
    Group(7, 122, 266, 64, LoadText(IDS_CUST_BANDS));
    const std::vector<std::wstring> labels =
        LoadTexts({IDS_CUST_BAND_CAPTION, IDS_CUST_BAND_WEEKDAYS, IDS_CUST_BAND_BUTTONS});
    // Labels, options, defaults and the control ids counted from IDC_STYLE_HDT run in the same
    // order, since the loop uses one index for all four.
    const SettingName bands[3] = {SettingName::StyleHdt, SettingName::StyleHwk,
                                  SettingName::StyleHbt};
    // Worked out from the system's metrics, so they differ between machines: a caption height of
    // 23 gives 27 for the first two bands. They are only shown in the note and are not written to
    // an option.
    const int defaults[3] = {GetSystemMetrics(SM_CYCAPTION) + 4, GetSystemMetrics(SM_CYCAPTION) + 4,
                             GetSystemMetrics(SM_CYHSCROLL)};
    for (int i = 0; i < 3; ++i) {
      // The rows stand at 134, 150 and 166, inside the group box, which ends at 186. A fourth band
      // would need a taller box.
      const int y = 134 + 16 * i;
      const std::wstring& label = labels[static_cast<std::size_t>(i)];
      const int option = Option(bands[i]);
      Text(14, y, 60, label);
      Edit(IDC_STYLE_HDT + i, 76, y, 36, option, label);
      // The limits in the note come from the option's own entry, so a changed range in the table
      // shows here without a change to the text.
      const OptionEntry& e = s_.options.Entry(option);
      Text(118, y, 150, FormatText(IDS_CUST_BAND_NOTE, e.min, e.max, defaults[i]));
    }
  }
};

// The list window's counterpart of DisplayPage: one window switch and the span of days listed.
class ListDisplayPage : public OptionPage {
 public:
  explicit ListDisplayPage(Session& s) : OptionPage(s, LoadText(IDS_PAGE_DISPLAY)) {}

 private:
  void Build() override {
    Text(7, 4, 266, RunningNote(s_), IDC_NOTE, 18);
    Check(IDC_LIST_TOP, 14, 28, 200, LoadText(IDS_CUST_TOP), Option(SettingName::ListTop));
    Group(7, 46, 266, 70, LoadText(IDS_CUST_LIST_DAYS));
    Text(14, 60, 40, LoadText(IDS_CUST_RANGE));
    // The entries stand in the order of the option's values, so a new kind of range belongs at the
    // place its value gives it. The function returns the same option each time, as this page has
    // no selector to follow.
    Choice(IDC_LIST_RANGE, 56, 58, 140,
           LoadTexts({IDS_CUST_RANGE_AROUND, IDS_CUST_RANGE_MONTH, IDS_CUST_RANGE_WEEK}),
           [this] { return Option(SettingName::ListRange); }, LoadText(IDS_CUST_LIST_RANGE));
    Text(14, 78, 60, LoadText(IDS_CUST_PRED));
    Edit(IDC_LIST_PRED, 76, 76, 36, Option(SettingName::ListDaysBefore), LoadText(IDS_CUST_PRED));
    Text(14, 96, 60, LoadText(IDS_CUST_AFTD));
    Edit(IDC_LIST_AFTD, 76, 94, 36, Option(SettingName::ListDaysAfter), LoadText(IDS_CUST_AFTD));
    // One note serves both day fields and stands between their rows. Its maximum is read from the
    // entry for the days after, so it holds for both fields only while the two entries have the
    // same maximum.
    Text(118, 86, 150, FormatText(IDS_CUST_LIST_DAYS_NOTE,
                                        s_.options.Entry(Option(SettingName::ListDaysAfter)).max));
  }
};

}  // namespace

// The page classes are local to this file, so callers create them through these functions and hold
// them as OptionPage.
std::unique_ptr<OptionPage> MakeDisplayPage(Session& s) { return std::make_unique<DisplayPage>(s); }
std::unique_ptr<OptionPage> MakeListDisplayPage(Session& s) {
  return std::make_unique<ListDisplayPage>(s);
}

}  // namespace mirt
