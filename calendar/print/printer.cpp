// The printer through the print setup dialog of comdlg32, late-bound as the file dialogs
// are: the setup it returns (DEVMODE and DEVNAMES) is kept for the next job.
#include "calendar/print/printer.h"

#include <commdlg.h>

#include "family/win32/late_bound.h"

namespace mirt {
namespace {

using PrintDialog = BOOL(WINAPI*)(LPPRINTDLGW);

// The setup kept while the calendar runs (main thread only).
HGLOBAL devMode = nullptr;
HGLOBAL devNames = nullptr;

PrintDialog Dialog() { return LateBound<PrintDialog>(L"comdlg32.dll", "PrintDlgW"); }

void Keep(const PRINTDLGW& info) {
  if (info.hDevMode != devMode && devMode != nullptr) GlobalFree(devMode);
  if (info.hDevNames != devNames && devNames != nullptr) GlobalFree(devNames);
  devMode = info.hDevMode;
  devNames = info.hDevNames;
}

// The setup without a dialog: the kept one, or the default printer's. False without one.
bool Setup() {
  if (devNames != nullptr) return true;
  const PrintDialog dialog = Dialog();
  if (dialog == nullptr) return false;
  PRINTDLGW info{};
  info.lStructSize = sizeof info;
  info.Flags = PD_RETURNDEFAULT;
  if (!dialog(&info)) return false;
  Keep(info);
  return devNames != nullptr;
}

std::wstring NameOf(HGLOBAL names) {
  const auto* n = static_cast<const DEVNAMES*>(GlobalLock(names));
  if (n == nullptr) return L"";
  const std::wstring name = reinterpret_cast<const wchar_t*>(n) + n->wDeviceOffset;
  GlobalUnlock(names);
  return name;
}

}  // namespace

std::wstring PrinterName() { return Setup() ? NameOf(devNames) : L""; }

bool ChoosePrinter(HWND owner) {
  const PrintDialog dialog = Dialog();
  if (dialog == nullptr) return false;
  Setup();
  PRINTDLGW info{};
  info.lStructSize = sizeof info;
  info.hwndOwner = owner;
  info.hDevMode = devMode;
  info.hDevNames = devNames;
  info.Flags = PD_PRINTSETUP;
  if (!dialog(&info)) return false;
  Keep(info);
  return true;
}

PrinterContext OpenPrinter() {
  if (!Setup()) return {};
  const std::wstring name = NameOf(devNames);
  const auto* mode =
      devMode != nullptr ? static_cast<const DEVMODEW*>(GlobalLock(devMode)) : nullptr;
  HDC dc = CreateDCW(nullptr, name.c_str(), nullptr, mode);
  if (devMode != nullptr) GlobalUnlock(devMode);
  return dc != nullptr ? PrinterContext(dc, name) : PrinterContext();
}

}  // namespace mirt
