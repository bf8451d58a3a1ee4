// Printing the pages between StartDoc and EndDoc, AbortDoc on any failure.
#include "calendar/print/print_job.h"

#include "calendar/base/resource_text.h"
#include "family/win32/tell_user.h"
#include "resources/text_ids.h"

namespace mirt {

PageArea PageAreaOf(HDC dc) {
  return {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, LOGPIXELSX),
          GetDeviceCaps(dc, LOGPIXELSY)};
}

bool PrintJob(HWND owner, const PrinterContext& printer, const PrintSource& source) {
  HDC dc = printer.dc();
  const std::wstring document = LoadWideString(IDS_PRINT_DOCUMENT);
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = document.c_str();
  const PageArea area = PageAreaOf(dc);
  bool printed = StartDocW(dc, &info) > 0;
  const int pages = PrintPageCount(source.choices);
  for (int page = 0; printed && page < pages; ++page) {
    printed = StartPage(dc) > 0;
    if (!printed) break;
    DrawPrintPage(dc, source, area, page);
    printed = EndPage(dc) > 0;
  }
  if (printed) printed = EndDoc(dc) > 0;
  if (printed) return true;
  const DWORD reason = GetLastError();
  AbortDoc(dc);
  TellUser(owner, BoxKind::Error, LoadWideString(IDS_PRINT_FAILED) + L" " + printer.name(),
           BoxOptions::SystemError(reason != 0 ? reason : ERROR_PRINT_CANCELLED));
  return false;
}

}  // namespace mirt
