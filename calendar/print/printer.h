// The printer the calendar prints on: the default one, or the one the user chose in the
// system's print setup dialog (comdlg32, loaded only when asked), kept while the calendar
// runs; and a device context made for it.
#ifndef MIRT_CALENDAR_PRINT_PRINTER_H
#define MIRT_CALENDAR_PRINT_PRINTER_H

#include <windows.h>

#include <string>

namespace mirt {

// A printer's device context with its name, deleted with it; empty when there is none.
class PrinterContext {
 public:
  PrinterContext() = default;
  PrinterContext(HDC dc, std::wstring name) : dc_(dc), name_(std::move(name)) {}
  PrinterContext(const PrinterContext&) = delete;
  PrinterContext& operator=(const PrinterContext&) = delete;
  PrinterContext(PrinterContext&& o) noexcept : dc_(o.dc_), name_(std::move(o.name_)) {
    o.dc_ = nullptr;
  }
  ~PrinterContext() {
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  const std::wstring& name() const { return name_; }

 private:
  HDC dc_ = nullptr;
  std::wstring name_;
};

// The chosen printer's name, or the default printer's; "" when no printer is installed.
std::wstring PrinterName();
// The system's print setup dialog over the kept choice (printer, paper, orientation);
// true when the user took one.
bool ChoosePrinter(HWND owner);
// A device context of the chosen (or default) printer; empty when there is no printer.
PrinterContext OpenPrinter();

}  // namespace mirt

#endif
