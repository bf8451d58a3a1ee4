// The calendar's import command: the file read by its wide name, the import of the
// iCalendar floor under the family's file lock, the outcome in a box, the refresh broadcast.
#include "calendar/commands/import_schedules.h"

#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <iterator>

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "calendar/commands/import_reasons.h"
#include "engine/base/civil.h"
#include "engine/base/win32/wide_file_read.h"
#include "family/win32/broadcast_refresh.h"
#include "family/win32/family_file_store.h"
#include "family/win32/family_mutex.h"
#include "family/win32/family_text.h"
#include "family/win32/file_dialog.h"
#include "family/win32/late_bound.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "ical/import_run.h"
#include "ical/import_undo.h"
#include "resources/resource_ids.h"
#include "resources/text_ids.h"

namespace mirt {

namespace {

// The box shows this many refusals; the rest are counted.
constexpr std::size_t kRefusalsShown = 5;

// The first refusals (the rest counted) and what the import left as it found it, a line each.
void AppendEventReasons(std::wstring& text, const ical::ImportSummary& s) {
  for (std::size_t i = 0; i < s.refusals.size() && i < kRefusalsShown; ++i)
    text += L"\r\n" + RefusedEventName(s.refusals[i]) + L": " + ImportReasonText(s.refusals[i].reason);
  if (s.refusals.size() > kRefusalsShown)
    text += L"\r\n" + FormatTextIn(Globals().views.mirt->localeFlag, IDS_IMPORT_MORE_REFUSED,
                                   static_cast<int>(s.refusals.size() - kRefusalsShown));
  for (const ical::RefusedEvent& note : s.notes)
    text += L"\r\n" + RefusedEventName(note) + L": " + ImportReasonText(note.reason);
}

// The box's text: the file, then what became of its events.
std::wstring OutcomeText(const std::wstring& file, const ical::ImportSummary& s, BoxKind& icon) {
  const int locale = Globals().views.mirt->localeFlag;
  std::wstring text = file + L"\r\n\r\n";
  icon = BoxKind::Information;
  if (!s.parsed) {
    text += LoadWideString(IDS_IMPORT_UNREADABLE) + L"\r\n" + ImportReasonText(s.problem);
    icon = BoxKind::Error;
  } else {
    text += FormatTextIn(locale, IDS_IMPORT_SUMMARY, s.imported, s.alreadyThere, s.refused);
    if (s.updated > 0) text += L"\r\n" + FormatTextIn(locale, IDS_IMPORT_UPDATED, s.updated);
    AppendEventReasons(text, s);
    text += ImportNoticesText(s);
    for (const ical::FileFailure& f : s.failures)
      text += L"\r\n" + LoadWideString(IDS_IMPORT_NOT_WRITTEN) + L" " + WideFromSjis(f.path) +
              L": " + WideFromSjis(f.reason);
    if (s.refused > 0 || !s.failures.empty()) icon = BoxKind::Warning;
  }
  return text;
}

void ShowOutcome(HWND owner, const std::wstring& file, const ical::ImportSummary& s) {
  BoxKind icon = BoxKind::Information;
  const std::wstring text = OutcomeText(file, s, icon);
  TellUser(owner, icon, text, BoxOptions::Caption(LoadWideString(IDS_IMPORT_CAPTION)));
}

// An import of more than this many lines first shows what it would do and asks.
constexpr int kAskAbove = 20;

// What a dry run found the import would do: its events by what becomes of them, the days
// and the range of the lines it writes, the first refusals, then the question.
std::wstring PlanText(const std::wstring& file, const ical::ImportSummary& s) {
  const int locale = Globals().views.mirt->localeFlag;
  std::wstring text = file + L"\r\n\r\n" +
                      FormatTextIn(locale, IDS_IMPORT_PLAN_COUNTS, s.imported, s.updated,
                                   s.alreadyThere, s.refused);
  if (s.daysAdded > 0) {
    const CivilDate first = CivilFromDays(s.firstDayAdded), last = CivilFromDays(s.lastDayAdded);
    text += L"\r\n" + FormatTextIn(locale, IDS_IMPORT_PLAN_DAYS, s.daysAdded, first.year,
                                   first.month, first.day, last.year, last.month, last.day);
  }
  AppendEventReasons(text, s);
  text += ImportNoticesText(s);
  return text + L"\r\n\r\n" + FormatTextIn(locale, IDS_IMPORT_CONFIRM, s.linesAdded);
}

// A dry run first: false when the user answers No to the lines it would write.
bool ConfirmLargeImport(HWND owner, const std::wstring& file, std::string_view bytes) {
  ical::DryStore dry(FamilyFileStore());
  const ical::ImportSummary would =
      ical::ImportCalendar(bytes, *Globals().views.path, ical::ImportRangeOf(), dry,
                           RunUnderFamilyFileLock, Globals().views.mirt->localeFlag);
  if (!would.parsed || would.linesAdded <= kAskAbove) return true;
  return TellUser(owner, BoxKind::Question, PlanText(file, would),
                  BoxOptions::Caption(LoadWideString(IDS_IMPORT_CAPTION))) == IDYES;
}

}  // namespace

void ImportSchedulesFrom(HWND owner, const std::wstring& file) {
  const AppGlobals& g = Globals();
  std::string bytes;
  ical::ImportSummary summary;
  if (!ReadWholeFile(file.c_str(), bytes)) {
    summary.problem.code = ical::ReasonCode::FileUnreadable;
    ShowOutcome(owner, file, summary);
    return;
  }
  if (!ConfirmLargeImport(owner, file, bytes)) return;
  summary = ical::ImportCalendar(bytes, *g.views.path, ical::ImportRangeOf(), FamilyFileStore(),
                                 RunUnderFamilyFileLock, g.views.mirt->localeFlag);
  // Every calendar and the list rebuild from the files, whatever came of it.
  if (summary.parsed) EnumWindows(BroadcastRefreshProc, 0);
  ShowOutcome(owner, file, summary);
}

void ChooseAndImportSchedules(HWND owner) {
  std::wstring file;
  const std::wstring title = LoadWideString(IDS_IMPORT_CAPTION);
  if (!ChooseFileName(owner, FileDialogKind::Open, LoadWideString(IDS_IMPORT_FILTER), L"ics", file,
                      title.c_str()))
    return;
  ImportSchedulesFrom(owner, file);
}

void ImportDroppedFiles(HWND owner, HDROP drop) {
  auto query = LateBound<UINT(WINAPI*)(HDROP, UINT, LPWSTR, UINT)>(L"shell32.dll", "DragQueryFileW");
  auto finish = LateBound<void(WINAPI*)(HDROP)>(L"shell32.dll", "DragFinish");
  if (!query || !finish) return;
  const UINT count = query(drop, 0xFFFFFFFF, nullptr, 0);
  std::vector<std::wstring> files;
  std::wstring others;  // a line for each file that is not one
  for (UINT i = 0; i < count; ++i) {
    wchar_t name[MAX_PATH] = L"";
    if (query(drop, i, name, MAX_PATH) == 0) continue;
    const std::size_t n = std::wcslen(name);
    if (n > 4 && _wcsicmp(name + n - 4, L".ics") == 0) {
      files.emplace_back(name);
    } else {
      wchar_t line[MAX_PATH + 128];
      std::swprintf(line, std::size(line), LoadWideString(IDS_DROP_NOT_ICALENDAR).c_str(), name);
      others += (others.empty() ? L"" : L"\r\n") + std::wstring(line);
    }
  }
  finish(drop);  // before the boxes: the dropping program waits for it
  if (!others.empty())
    TellUser(owner, BoxKind::Warning, others,
             BoxOptions::Caption(LoadWideString(IDS_IMPORT_CAPTION)));
  for (const std::wstring& f : files) ImportSchedulesFrom(owner, f);
}

}  // namespace mirt
