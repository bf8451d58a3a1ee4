// Places of the month view's texts.
#include "view/text_places.h"

namespace mirt {

// Computes the top-left point of each text from its measured size, or nothing when it exceeds its
// cell or band. The cell texts add offset to both coordinates, so the same text can be placed
// again slightly shifted; the caption takes none.
std::optional<Point> DayNumberPlace(const ViewMetrics& m, const StyleSection& style, int column,
                                    int row, TextSize text, int rokuyouHeight, int offset) {
  if (text.width > m.cellWidth || text.height > m.cellHeight) return std::nullopt;
  // In a 40 x 30 cell, a 16 x 12 number over a rokuyou height of 10 starts 12 pixels in and 4
  // down.
  return Point{offset + column * m.cellWidth + (m.cellWidth - text.width) / 2,
               offset + style.headerHeight + row * m.cellHeight +
                   (m.cellHeight - text.height - rokuyouHeight) / 2};
}

std::optional<Point> RokuyouPlace(const ViewMetrics& m, const StyleSection& style, int column,
                                  int row, TextSize label, int offset) {
  if (label.width > m.cellWidth || label.height > m.cellHeight) return std::nullopt;
  // Measured up from the cell's lower edge, leaving two pixels free below the label.
  return Point{offset + column * m.cellWidth,
               offset + style.headerHeight + (row + 1) * m.cellHeight - label.height - 2};
}

std::optional<Point> WeekdayNamePlace(const ViewMetrics& m, const StyleSection& style, int column,
                                      TextSize text, int offset) {
  if (text.width > m.cellWidth || text.height > style.hwk) return std::nullopt;
  return Point{column * m.cellWidth + (m.cellWidth - text.width) / 2 + offset,
               style.hdt + (style.hwk - text.height) / 2 + offset};
}

std::optional<Point> CaptionPlace(const StyleSection& style, int width, TextSize text) {
  if (text.width > width || text.height > style.hdt - 2) return std::nullopt;
  // Two rows at the top stay free: hdt 24 and text height 16 give 6 / 2 + 2 = 5.
  return Point{(width - text.width) / 2, (style.hdt - text.height - 2) / 2 + 2};
}

}  // namespace mirt
