// Printing the pages between StartDoc and EndDoc, AbortDoc on any failure or cancel.
#include "calendar/print/print_job.h"

#include "calendar/base/resource_text.h"
#include "calendar/print/print_progress.h"
#include "family/win32/tell_user.h"
#include "resources/text_ids.h"

namespace mirt {

PageArea PageAreaOf(HDC dc) {
  return {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, LOGPIXELSX),
          GetDeviceCaps(dc, LOGPIXELSY)};
}

namespace {

enum class JobEnd { Printed, Failed, Cancelled };

// The pages between StartDoc and EndDoc with the progress window up; an unfinished job is
// aborted, so nothing half-printed stays queued.
JobEnd PrintPages(HWND owner, HDC dc, const PrintSource& source, DWORD& reason) {
  const std::wstring document = LoadWideString(IDS_PRINT_DOCUMENT);
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = document.c_str();
  const PageArea area = PageAreaOf(dc);
  const int pages = PrintPageCount(source.choices);
  PrintProgress progress(owner, dc, pages);
  // The system asks the abort procedure from StartDoc on, so a cancel may end it too.
  const bool started = StartDocW(dc, &info) > 0;
  for (int page = 0; started && page < pages; ++page) {
    progress.ShowPage(page);
    if (progress.Cancelled()) break;
    if (StartPage(dc) <= 0) break;
    DrawPrintPage(dc, source, area, page);
    if (EndPage(dc) <= 0) break;
    if (page + 1 == pages && !progress.Cancelled() && EndDoc(dc) > 0) return JobEnd::Printed;
  }
  reason = GetLastError();
  const bool cancelled = progress.Cancelled();
  AbortDoc(dc);
  return cancelled ? JobEnd::Cancelled : JobEnd::Failed;
}

}  // namespace

bool PrintJob(HWND owner, const PrinterContext& printer, const PrintSource& source) {
  DWORD reason = 0;
  const JobEnd end = PrintPages(owner, printer.dc(), source, reason);
  // The user's own cancel needs no box; a job the system refused or cancelled does.
  if (end != JobEnd::Failed) return end == JobEnd::Printed;
  TellUser(owner, BoxKind::Error, LoadWideString(IDS_PRINT_FAILED) + L" " + printer.name(),
           BoxOptions::SystemError(reason != 0 ? reason : ERROR_PRINT_CANCELLED));
  return false;
}

}  // namespace mirt
