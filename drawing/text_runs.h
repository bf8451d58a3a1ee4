// The month's texts drawn in runs: the texts of one font and colour whose tops line up are
// drawn left to right by one ExtTextOutW that places each glyph by its own advance, just
// where TextOutW would put it. A month has some 90 short texts, and each text drawing
// call costs far more than its one or two glyphs.
#ifndef MIRT_DRAWING_TEXT_RUNS_H
#define MIRT_DRAWING_TEXT_RUNS_H

#include <windows.h>

#include <string>
#include <vector>

#include "view/text_places.h"

namespace mirt {

// A text with the advance of each of its characters in the font it was measured in: a
// font of its own, or (null) the one selected when its run is drawn.
struct MeasuredText {
  std::wstring text;
  std::vector<INT> advances;
  TextSize size;
  HFONT font = nullptr;
};

// The text's size and advances in `font`, or without one in the font selected into dc.
MeasuredText MeasureText(HDC dc, std::wstring text, HFONT font = nullptr);

class TextRuns {
 public:
  explicit TextRuns(HDC dc) : dc_(dc) {}
  TextRuns(const TextRuns&) = delete;
  TextRuns& operator=(const TextRuns&) = delete;

  // A text to draw at (x, y), measured in its own font or the one selected at Draw.
  void Add(int x, int y, COLORREF color, const MeasuredText& text);
  // Draws what was added, each run in its font and colour, and forgets it; the device
  // context keeps its selected font and the last run's colour.
  void Draw();

 private:
  struct Placed {
    int x, y;
    HFONT font;
    COLORREF color;
    const MeasuredText* text;
  };
  HDC dc_;
  std::vector<Placed> placed_;
};

}  // namespace mirt

#endif
