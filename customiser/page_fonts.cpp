// フォント: face, size and styles of each font, with the system's font chooser.
#include "customiser/choosers.h"
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "resources/text_ids.h"
#include "view/font_settings.h"

namespace mirt {
namespace {

// Edits the fonts of one group, with a combo that picks the font and a single set of controls for
// its values. The controls are tied to functions, not to fixed options, so that each looks up the
// option of the font picked at that moment. A new pick therefore has to be followed by LoadAll.
// The font chooser works beside the controls: it starts from the working values, writes its answer
// straight into them, and then has the controls loaded again. The labels in the two lists below
// stand in the order of the font index.
const std::vector<int> kCalendarFonts = {IDS_CUST_FONT_CAPTION, IDS_CUST_FONT_WEEKDAYS,
                                         IDS_CUST_FONT_DAY, IDS_CUST_FONT_DAY_MARKED,
                                         IDS_CUST_FONT_ROKUYOU};
const std::vector<int> kListFonts = {IDS_CUST_FONT_LIST_HEADING, IDS_CUST_FONT_LIST_DATA};

class FontPage : public OptionPage {
 public:
  FontPage(Session& s, int group) : OptionPage(s, LoadText(IDS_PAGE_FONTS)), group_(group) {}

 private:
  // With nothing selected the combo answers -1, which is taken as font 0 so that the index stays
  // valid.
  int Which() const {
    const int i = static_cast<int>(SendDlgItemMessageW(dialog_, IDC_FONT_WHICH, CB_GETCURSEL, 0, 0));
    return i < 0 ? 0 : i;
  }
  int Key(SettingName name) const { return Option(name, Which()); }
  // Ties a control to a setting of whichever font is selected when the function is called. The
  // function holds this, so it must not be used after the page is gone.
  std::function<int()> For(SettingName name) {
    return [this, name] { return Key(name); };
  }

  void Build() override {
    const int count = FontCount(group_);
    std::vector<std::wstring> names = LoadTexts(group_ == 0 ? kCalendarFonts : kListFonts);
    // Makes the list exactly as long as the number of fonts, so that names[i] is valid in the loop
    // below even if the labels and FontCount differ; a missing label would show as blank.
    names.resize(static_cast<std::size_t>(count));
    // A face the system does not have shows as the face the calendar takes instead.
    const std::set<std::string>& faces = InstalledFaces(s_);
    for (int i = 0; i < count; ++i) {
      const int face = Option(SettingName::FontFace, i);
      // The face is replaced only when the stored one is not installed and the working value still
      // equals it, so a face already picked on the page survives a rebuild. The replacement is the
      // default face, or System when that is not installed either.
      if (face >= 0 && faces.count(s_.options.Original(face)) == 0 &&
          s_.options.Current(face) == s_.options.Original(face))
        s_.options.Reset(face, faces.count(DefaultFontFace()) ? DefaultFontFace() : "System");
      // The pointer leads into names, which must not be changed before the last use of n.
      const wchar_t* n = names[static_cast<std::size_t>(i)].c_str();
      Name(face, FormatText(IDS_CUST_NAME_FACE, n));
      Name(Option(SettingName::FontWidth, i), FormatText(IDS_CUST_NAME_WIDTH, n));
      Name(Option(SettingName::FontHeight, i), FormatText(IDS_CUST_NAME_HEIGHT, n));
      Name(Option(SettingName::FontWidthPercent, i), FormatText(IDS_CUST_NAME_WIDTH_PERCENT, n));
      Name(Option(SettingName::FontHeightPercent, i), FormatText(IDS_CUST_NAME_HEIGHT_PERCENT, n));
      Name(Option(SettingName::FontLineHeight, i), FormatText(IDS_CUST_NAME_LINE_HEIGHT, n));
    }
    Text(7, 4, 40, LoadText(IDS_CUST_FONT));
    Combo(IDC_FONT_WHICH, 50, 2, 120, names);
    // Needed before the controls are first loaded, since their options depend on this selection.
    SendDlgItemMessageW(dialog_, IDC_FONT_WHICH, CB_SETCURSEL, 0, 0);
    Text(7, 24, 40, LoadText(IDS_CUST_FACE));
    std::vector<std::wstring> faceNames;
    // The set is ordered, so the faces are listed in the byte order of their Shift-JIS names.
    for (const std::string& f : faces) faceNames.push_back(WideFromSjis(f));
    ComboTextFor(IDC_FONT_FACE, 50, 22, 160, faceNames, For(SettingName::FontFace));
    Button(IDC_FONT_CHOOSE, 214, 22, 59, LoadText(IDS_CUST_FONT_CHOOSE));
    Text(7, 44, 40, LoadText(IDS_CUST_HEIGHT));
    // ES_NUMBER lets only digits be typed, so no minus sign can be entered for a size.
    EditFor(IDC_FONT_Y, 50, 42, 30, For(SettingName::FontHeight), ES_NUMBER);
    Text(86, 44, 30, LoadText(IDS_CUST_WIDTH));
    EditFor(IDC_FONT_X, 110, 42, 30, For(SettingName::FontWidth), ES_NUMBER);
    Text(146, 44, 126, LoadText(IDS_CUST_FONT_SIZE_NOTE));
    CheckFor(IDC_FONT_BOLD, 50, 62, 60, LoadText(IDS_CUST_BOLD), For(SettingName::FontBold));
    CheckFor(IDC_FONT_ITALIC, 110, 62, 60, LoadText(IDS_CUST_ITALIC), For(SettingName::FontItalic));
    CheckFor(IDC_FONT_UNDERLINE, 50, 76, 60, LoadText(IDS_CUST_UNDERLINE), For(SettingName::FontUnderline));
    CheckFor(IDC_FONT_STRIKE, 110, 76, 60, LoadText(IDS_CUST_STRIKE), For(SettingName::FontStrikeOut));
    // Only the calendar group has the size switch and the percentages for its cells; the list
    // group has a line height in their place.
    if (group_ == 0) {
      Group(7, 96, 266, 60, LoadText(IDS_CUST_CELL_FONTS));
      Check(IDC_FONT_SIZEFLG, 14, 108, 250, LoadText(IDS_CUST_SIZEFLG), Option(SettingName::FontSizeFlag));
      Text(14, 124, 80, LoadText(IDS_CUST_YR));
      EditFor(IDC_FONT_YR, 96, 122, 30, For(SettingName::FontHeightPercent), ES_NUMBER);
      Text(132, 124, 80, LoadText(IDS_CUST_XR));
      EditFor(IDC_FONT_XR, 214, 122, 30, For(SettingName::FontWidthPercent), ES_NUMBER);
      Text(14, 140, 250, LoadText(IDS_CUST_CELL_FONTS_NOTE));
    } else {
      Text(7, 98, 60, LoadText(IDS_CUST_LINE_HEIGHT));
      EditFor(IDC_FONT_LINE, 50, 96, 30, For(SettingName::FontLineHeight), ES_NUMBER);
      Text(86, 98, 180, LoadText(IDS_CUST_LINE_NOTE));
    }
  }

  void OnSelector(int id) override {
    if (id == IDC_FONT_WHICH) LoadAll();
  }

  // Fills a FontChoice from the working values and hands it to the chooser. All seven values are
  // written back together after a yes, so a cancelled choice leaves no half-changed font.
  void OnButton(int id) override {
    if (id != IDC_FONT_CHOOSE) return;
    FontChoice font;
    font.face = WideFromSjis(s_.options.Current(Key(SettingName::FontFace)));
    font.height = s_.options.CurrentNumber(Key(SettingName::FontHeight));
    font.width = s_.options.CurrentNumber(Key(SettingName::FontWidth));
    font.bold = s_.options.CurrentNumber(Key(SettingName::FontBold)) != 0;
    font.italic = s_.options.CurrentNumber(Key(SettingName::FontItalic)) != 0;
    font.underline = s_.options.CurrentNumber(Key(SettingName::FontUnderline)) != 0;
    font.strikeOut = s_.options.CurrentNumber(Key(SettingName::FontStrikeOut)) != 0;
    if (!ChooseFontValue(dialog_, font)) return;
    // The options hold faces as Shift-JIS, the chooser wide text, hence the conversion here and
    // its reverse above.
    s_.options.Set(Key(SettingName::FontFace), SjisFromWide(font.face));
    s_.options.Set(Key(SettingName::FontHeight), std::to_string(font.height));
    s_.options.Set(Key(SettingName::FontWidth), std::to_string(font.width));
    s_.options.Set(Key(SettingName::FontBold), font.bold ? "1" : "0");
    s_.options.Set(Key(SettingName::FontItalic), font.italic ? "1" : "0");
    s_.options.Set(Key(SettingName::FontUnderline), font.underline ? "1" : "0");
    s_.options.Set(Key(SettingName::FontStrikeOut), font.strikeOut ? "1" : "0");
    // The values went into the options without passing through the controls, so the controls still
    // show the old font until they are loaded again.
    LoadAll();
    Changed();
  }

  // 0 for the calendar's fonts, anything else for the list window's.
  int group_;
};

}  // namespace

std::unique_ptr<OptionPage> MakeFontPage(Session& s, int group) {
  return std::make_unique<FontPage>(s, group);
}

}  // namespace mirt
