// The day tooltip's place beside its cell.
#include "view/tip_place.h"

#include <algorithm>

namespace mirt {

Place TipPlace(const Box& cell, const Box& window, int width, int height, const Box& work,
               int gap) {
  // Kept on the work area along the side it lies on.
  const int leftOnWork = std::clamp(cell.left, work.left, std::max(work.left, work.Right() - width));
  const int topOnWork = std::clamp(cell.top, work.top, std::max(work.top, work.Bottom() - height));
  const int above = cell.top - gap - height;
  if (above >= work.top) return {leftOnWork, above};
  const int right = window.Right() + gap;
  if (right + width <= work.Right()) return {right, topOnWork};
  const int left = window.left - gap - width;
  if (left >= work.left) return {left, topOnWork};
  const int below = window.Bottom() + gap;
  if (below + height <= work.Bottom()) return {leftOnWork, below};
  return {leftOnWork, work.top};
}

}  // namespace mirt
