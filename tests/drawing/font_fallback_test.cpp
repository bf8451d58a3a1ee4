// With the Western default face ("Arial", locale flag 1), whose glyphs stop at Latin, the
// month's Japanese texts are drawn in a face of the Japanese character set and its Latin
// ones stay in Arial; read back from a metafile of the drawing under Wine. Its own program:
// the Western default face, once chosen, holds for the whole process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/paint.h"
#include "tests/drawing/metafile_records.h"
#include "tests/drawing/month_bitmap.h"

using namespace mirt;
using namespace drawingtest;

namespace {

bool HasJapanese(const std::wstring& text) {
  return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x3000; });
}

int CALLBACK NoteFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  reinterpret_cast<std::vector<std::wstring>*>(data)->push_back(font->lfFaceName);
  return 1;
}

// The faces the screen lists for the Japanese character set.
std::vector<std::wstring> JapaneseFaces() {
  std::vector<std::wstring> faces;
  LOGFONTW wanted{};
  wanted.lfCharSet = SHIFTJIS_CHARSET;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, screen);
  return faces;
}

// Whether the face has a glyph for every character of the text.
bool FaceHasGlyphs(const std::wstring& face, const std::wstring& text) {
  LOGFONTW request{};
  request.lfHeight = 16;
  face.copy(request.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&request);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  std::vector<WORD> glyphs(text.size());
  GetGlyphIndicesW(screen, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                   GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
}

TEST(FontFallback, JapaneseTextsOfAWesternFaceAreDrawnInAJapaneseFace) {
  MonthFixture f(2026, 5, 13, 1);
  for (int slot = 0; slot < 5; ++slot)
    ASSERT_STREQ(f.sections->font.calendar.faceName[slot], "Arial") << slot;
  ASSERT_FALSE(FaceHasGlyphs(L"Arial", L"大安")) << "this system's Arial has Japanese glyphs";
  const MonthScene scene = f.Scene(301, 260, 1);
  const MetafileRecords records =
      RecordDrawing(nullptr, 301, 260, [&](HDC dc) { DrawMonth(dc, scene); });
  const std::vector<std::wstring> japanese = JapaneseFaces();
  int japaneseTexts = 0, latinTexts = 0;
  for (const TextRecord& t : records.texts) {
    if (HasJapanese(t.text)) {
      ++japaneseTexts;
      EXPECT_NE(std::find(japanese.begin(), japanese.end(), t.face), japanese.end())
          << "face of a Japanese text";
      EXPECT_TRUE(FaceHasGlyphs(t.face, t.text));
    } else {
      ++latinTexts;
      EXPECT_EQ(t.face, L"Arial");
    }
  }
  EXPECT_GT(japaneseTexts, 0);  // the rokuyou labels
  EXPECT_GT(latinTexts, 0);     // the day numbers, the English caption and weekdays
}

}  // namespace
