// The calendar's undo of the last import: the undo of the iCalendar floor under the
// family's file lock, its outcome in a box, the refresh broadcast.
#include "calendar/commands/import_schedules_undo.h"

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "family/win32/broadcast_refresh.h"
#include "family/win32/family_file_store.h"
#include "family/win32/family_mutex.h"
#include "family/win32/family_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "ical/import_undo.h"
#include "resources/text_ids.h"

namespace mirt {

bool CanUndoImport() { return ical::HasImportToUndo(*Globals().views.path, FamilyFileStore()); }

void UndoLastImportCommand(HWND owner) {
  const AppGlobals& g = Globals();
  const int locale = g.views.mirt->localeFlag;
  const ical::UndoSummary undone =
      ical::UndoLastImport(*g.views.path, FamilyFileStore(), RunUnderFamilyFileLock);
  // Every calendar and the list rebuild from the files; the menu's entry follows.
  if (undone.found) EnumWindows(BroadcastRefreshProc, 0);
  BoxKind icon = BoxKind::Information;
  std::wstring text;
  if (!undone.found) {
    text = LoadWideString(IDS_UNDO_NOTHING);
  } else {
    if (undone.restored > 0 || undone.trimmed == 0)
      text = FormatTextIn(locale, IDS_UNDO_RESTORED, undone.restored);
    if (undone.trimmed > 0)
      text += (text.empty() ? L"" : L"\r\n") +
              FormatTextIn(locale, IDS_UNDO_TRIMMED, undone.trimmed, undone.linesOut);
    for (const ical::FileFailure& f : undone.failures)
      text += L"\r\n" + LoadWideString(IDS_IMPORT_NOT_WRITTEN) + L" " + WideFromSjis(f.path) +
              L": " + WideFromSjis(f.reason);
    if (!undone.failures.empty()) icon = BoxKind::Warning;
  }
  TellUser(owner, icon, text, BoxOptions::Caption(LoadWideString(IDS_UNDO_CAPTION)));
}

}  // namespace mirt
