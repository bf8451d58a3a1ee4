// The start's check of the schedule and birthday folders.
#include "calendar/commands/missing_folders.h"

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "family/slot_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "resources/text_ids.h"

namespace mirt {
namespace {

// A plain file of that name counts as missing. The failure value has every bit set, so without the
// first test a failed query would pass as a folder.
bool FolderExists(const std::string& folder) {
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

void TellMissingDataFolders(HWND owner) {
  const PathSection* path = Globals().views.path;
  if (path == nullptr) return;
  const std::string schedules(SlotText(path->scheduleDir)), birthdays(SlotText(path->birthdayDir));
  const struct {
    const std::string& folder;
    int textId;
  } folders[] = {{schedules, IDS_NO_SCHEDULE_FOLDER}, {birthdays, IDS_NO_BIRTHDAY_FOLDER}};
  for (const auto& f : folders) {
    if (f.folder.empty() || FolderExists(f.folder)) continue;
    // The rows hold references to the two locals, so the address tells which row this is. Getting
    // here means the birthday folder is missing; if the schedule path is equal, the first pass has
    // already shown it.
    if (&f.folder == &birthdays && birthdays == schedules) break;  // told already
    TellUser(owner, BoxKind::Warning, LoadWideString(f.textId) + L"\r\n" + WideFromSjis(f.folder));
  }
}

}  // namespace mirt
