// The pens of a month's one-pixel lines, made for the drawing's scale: at scale 1 the plain
// one-pixel pen, at any other a geometric pen one drawing unit wide, so the lines grow
// with the month instead of staying hairlines; and the half-width shift that puts such a
// line over the pixels its unit covers, as the fills do, instead of across their edge.
#ifndef MIRT_DRAWING_LINE_PEN_H
#define MIRT_DRAWING_LINE_PEN_H

#include <windows.h>

namespace mirt {

HPEN MakeLinePen(COLORREF colour, double scale);

// While it lives, lines drawn with a pen of MakeLinePen cover what their units cover.
class LineShift {
 public:
  LineShift(HDC dc, double scale);
  LineShift(const LineShift&) = delete;
  LineShift& operator=(const LineShift&) = delete;
  ~LineShift();

 private:
  HDC dc_;
  int shift_;
};

}  // namespace mirt

#endif
