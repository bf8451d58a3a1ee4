// Where the texts of the month view go: the day number centred above the rokuyou line,
// the rokuyou label at the cell's bottom left, a weekday name in its header cell and the
// month caption in its band. Each place is empty when the text does not fit.
#ifndef MIRT_VIEW_TEXT_PLACES_H
#define MIRT_VIEW_TEXT_PLACES_H

#include <optional>

#include "view/layout.h"
#include "view/relief.h"

namespace mirt {

struct TextSize {
  int width = 0, height = 0;
};

// rokuyouHeight is RH of the paint (0 without rokuyou labels).
std::optional<Point> DayNumberPlace(const ViewMetrics& m, const StyleSection& style, int column,
                                    int row, TextSize text, int rokuyouHeight, int offset);
std::optional<Point> RokuyouPlace(const ViewMetrics& m, const StyleSection& style, int column,
                                  int row, TextSize label, int offset);
std::optional<Point> WeekdayNamePlace(const ViewMetrics& m, const StyleSection& style, int column,
                                      TextSize text, int offset);
std::optional<Point> CaptionPlace(const StyleSection& style, int width, TextSize text);

}  // namespace mirt

#endif
