// The 3-D relief of a cell or band: figure 0 (light pen), 1 (mid pen) and 2 (dark pen) of a
// relief style, each one or two polylines whose segments stop one pixel short of their end.
#ifndef MIRT_VIEW_RELIEF_H
#define MIRT_VIEW_RELIEF_H

namespace mirt {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Polyline3 {
  Point p[3];
};

struct ReliefFigure {
  int count = 0;  // 0, 1 or 2 polylines
  Polyline3 lines[2];
};

// Figure k (0 light, 1 mid, 2 dark) of style s on the rectangle at (x, y), w x h. Style 0
// draws nothing, 1 is sunken, every other value raised.
ReliefFigure ReliefFigureOf(int style, int k, int x, int y, int w, int h);

}  // namespace mirt

#endif
