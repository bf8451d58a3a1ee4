// The small window shown while a job prints (once it has taken a moment): which page goes
// out, and a cancel button (Esc too). The owner is disabled meanwhile, as under a modal box. The job asks between
// pages, and the system asks through the abort procedure, whether the user cancelled;
// both let the waiting messages through first.
#ifndef MIRT_CALENDAR_PRINT_PRINT_PROGRESS_H
#define MIRT_CALENDAR_PRINT_PRINT_PROGRESS_H

#include <windows.h>

namespace mirt {

class PrintProgress {
 public:
  PrintProgress(HWND owner, HDC printer, int pages);
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  void ShowPage(int page);  // 0-based
  // Handles the waiting messages, then tells whether the user cancelled.
  bool Cancelled();

 private:
  HWND owner_;
  HWND window_ = nullptr;
  HWND label_ = nullptr;
  int pages_;
  DWORD started_ = 0;
  bool ownerWasEnabled_ = false;
};

}  // namespace mirt

#endif
