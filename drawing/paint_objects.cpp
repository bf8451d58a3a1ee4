// The null pen and the black brush, made at the start of a paint and deleted at its end.
#include "drawing/paint_objects.h"

namespace mirt {
namespace {

HPEN nullPen = nullptr;
HBRUSH blackBrush = nullptr;

}  // namespace

void CreatePaintObjects() {
  DeletePaintObjects();
  nullPen = CreatePen(PS_NULL, 0, 0);
  blackBrush = CreateSolidBrush(RGB(0, 0, 0));
}

void DeletePaintObjects() {
  if (nullPen != nullptr) DeleteObject(nullPen);
  if (blackBrush != nullptr) DeleteObject(blackBrush);
  nullPen = nullptr;
  blackBrush = nullptr;
}

HPEN PaintNullPen() { return nullPen; }

HBRUSH PaintBlackBrush() { return blackBrush; }

}  // namespace mirt
