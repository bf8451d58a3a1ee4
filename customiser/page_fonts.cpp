// フォント: face, size and styles of each font, with the system's font chooser.
#include "customiser/choosers.h"
#include "customiser/control_ids.h"
#include "customiser/pages.h"
#include "family/win32/wide_text.h"
#include "view/font_settings.h"

namespace mirt {
namespace {

const wchar_t* const kCalendarFonts[5] = {L"1: 年月", L"2: 曜日", L"3: 日 (予定なし)",
                                          L"4: 日 (予定あり)", L"5: 六曜"};
const wchar_t* const kListFonts[2] = {L"1: 日付の見出し", L"2: 予定"};

class FontPage : public OptionPage {
 public:
  FontPage(Session& s, int group) : OptionPage(s, L"フォント"), group_(group) {}

 private:
  int Which() const {
    const int i = static_cast<int>(SendDlgItemMessageW(dialog_, IDC_FONT_WHICH, CB_GETCURSEL, 0, 0));
    return i < 0 ? 0 : i;
  }
  std::string Section() const { return "font" + std::to_string(Which() + 1); }
  int Key(const char* key) const { return Option(Section(), key); }
  std::function<int()> For(const char* key) {
    return [this, key] { return Key(key); };
  }

  void Build() override {
    const int count = FontCount(group_);
    const wchar_t* const* names = group_ == 0 ? kCalendarFonts : kListFonts;
    // A face the system does not have shows as the face the calendar takes instead.
    const std::set<std::string>& faces = InstalledFaces(s_);
    for (int i = 0; i < count; ++i) {
      const std::string section = "font" + std::to_string(i + 1);
      const int face = Option(section, "type");
      if (face >= 0 && faces.count(s_.options.Original(face)) == 0 &&
          s_.options.Current(face) == s_.options.Original(face))
        s_.options.Reset(face, faces.count(DefaultFontFace()) ? DefaultFontFace() : "System");
      const std::wstring n = names[i];
      Name(face, n + L" の書体");
      Name(Option(section, "x"), n + L" の幅");
      Name(Option(section, "y"), n + L" の高さ");
      Name(Option(section, "xr"), n + L" の幅 (%)");
      Name(Option(section, "yr"), n + L" の高さ (%)");
      Name(Option(section, "yLine"), n + L" の行の高さ");
    }
    Text(7, 4, 40, L"フォント");
    Combo(IDC_FONT_WHICH, 50, 2, 120, std::vector<std::wstring>(names, names + count));
    SendDlgItemMessageW(dialog_, IDC_FONT_WHICH, CB_SETCURSEL, 0, 0);
    Text(7, 24, 40, L"書体");
    std::vector<std::wstring> faceNames;
    for (const std::string& f : faces) faceNames.push_back(WideFromSjis(f));
    ComboTextFor(IDC_FONT_FACE, 50, 22, 160, faceNames, For("type"));
    Button(IDC_FONT_CHOOSE, 214, 22, 59, L"フォント...");
    Text(7, 44, 40, L"高さ");
    EditFor(IDC_FONT_Y, 50, 42, 30, For("y"), ES_NUMBER);
    Text(86, 44, 30, L"幅");
    EditFor(IDC_FONT_X, 110, 42, 30, For("x"), ES_NUMBER);
    Text(146, 44, 126, L"高さ 0～200, 幅 0～100 (0 は既定)");
    CheckFor(IDC_FONT_BOLD, 50, 62, 60, L"太字", For("bold"));
    CheckFor(IDC_FONT_ITALIC, 110, 62, 60, L"斜体", For("ital"));
    CheckFor(IDC_FONT_UNDERLINE, 50, 76, 60, L"下線", For("under"));
    CheckFor(IDC_FONT_STRIKE, 110, 76, 60, L"取り消し線", For("center"));
    if (group_ == 0) {
      Group(7, 96, 266, 60, L"日と六曜のフォント (3～5)");
      Check(IDC_FONT_SIZEFLG, 14, 108, 250, L"セルの大きさに合わせる", Option("font", "sizeflg"));
      Text(14, 124, 80, L"セルの高さの %");
      EditFor(IDC_FONT_YR, 96, 122, 30, For("yr"), ES_NUMBER);
      Text(132, 124, 80, L"セルの幅の半分の %");
      EditFor(IDC_FONT_XR, 214, 122, 30, For("xr"), ES_NUMBER);
      Text(14, 140, 250, L"(1～100 %. フォントはすぐに作り直されます)");
    } else {
      Text(7, 98, 60, L"行の高さ");
      EditFor(IDC_FONT_LINE, 50, 96, 30, For("yLine"), ES_NUMBER);
      Text(86, 98, 180, L"ピクセル, 0～200 (フォントより低いときはフォントの高さ)");
    }
  }

  void OnSelector(int id) override {
    if (id == IDC_FONT_WHICH) LoadAll();
  }

  void OnButton(int id) override {
    if (id != IDC_FONT_CHOOSE) return;
    FontChoice font;
    font.face = WideFromSjis(s_.options.Current(Key("type")));
    font.height = s_.options.CurrentNumber(Key("y"));
    font.width = s_.options.CurrentNumber(Key("x"));
    font.bold = s_.options.CurrentNumber(Key("bold")) != 0;
    font.italic = s_.options.CurrentNumber(Key("ital")) != 0;
    font.underline = s_.options.CurrentNumber(Key("under")) != 0;
    font.strikeOut = s_.options.CurrentNumber(Key("center")) != 0;
    if (!ChooseFontValue(dialog_, font)) return;
    s_.options.Set(Key("type"), SjisFromWide(font.face));
    s_.options.Set(Key("y"), std::to_string(font.height));
    s_.options.Set(Key("x"), std::to_string(font.width));
    s_.options.Set(Key("bold"), font.bold ? "1" : "0");
    s_.options.Set(Key("ital"), font.italic ? "1" : "0");
    s_.options.Set(Key("under"), font.underline ? "1" : "0");
    s_.options.Set(Key("center"), font.strikeOut ? "1" : "0");
    LoadAll();
    Changed();
  }

  int group_;
};

}  // namespace

std::unique_ptr<OptionPage> MakeFontPage(Session& s, int group) {
  return std::make_unique<FontPage>(s, group);
}

}  // namespace mirt
