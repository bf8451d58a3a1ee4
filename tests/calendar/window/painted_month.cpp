// Reading back the month a calendar process paints.
#include "tests/calendar/window/painted_month.h"

#include "resources/resource_ids.h"
#include "tests/calendar/window/calendar_process.h"

namespace mirt::test {

bool SamePixels(const ClientPixels& a, const ClientPixels& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

ClientPixels PaintedNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ClientPixels shot = CaptureClientPixels(window);
  // By its id: under the manifest's common controls 6 its class name carries the version.
  if (HWND status = GetDlgItem(window, IDC_STATUS_BAR)) {
    RECT r{};
    GetWindowRect(status, &r);
    POINT top{r.left, r.top};
    ScreenToClient(window, &top);
    if (top.y >= 0 && top.y < shot.height) {
      shot.height = top.y;
      shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    }
  }
  return shot;
}

ClientPixels SettledPaint(HWND window) {
  ClientPixels shown = PaintedNow(window);
  WaitUntil([&] {
    Sleep(100);
    ClientPixels now = PaintedNow(window);
    const bool same = SamePixels(now, shown);
    shown = now;
    return same;
  });
  return shown;
}

}  // namespace mirt::test
