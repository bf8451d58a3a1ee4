// The customiser's one session: the running calendars' sections (when any run), the
// settings as the files hold them, the page's working copy, the preview journal, and
// applying or cancelling the changes.
#ifndef MIRT_CUSTOMISER_SESSION_H
#define MIRT_CUSTOMISER_SESSION_H

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "family/win32/section_set.h"
#include "options/option_set.h"
#include "options/section_journal.h"

namespace mirt {

// A file a page keeps beside the settings rows (the sync password): whether the page has a
// change of it, and the write, which tells the user itself when it fails.
struct PageFile {
  std::function<bool()> pending;
  std::function<bool(HWND owner)> write;
  unsigned effects = 0;  // what the running calendars must reread after it
};

struct Session {
  explicit Session(int page) : page(page), options(page) {}
  int page = 0;                  // 0 the calendar's settings, 1 the list window's
  bool calendarsRunning = false;  // the family's sections exist
  SectionSet live;
  std::unique_ptr<LocalSections> files = std::make_unique<LocalSections>();
  OptionSet options;
  SectionJournal journal;
  int localeFlag = 0;
  std::map<int, std::wstring> labels;  // what each option is called on its page
  HWND sheet = nullptr;
  bool facesRead = false;
  std::set<std::string> faces;         // installed font families, Shift-JIS
  bool folderRefused = false;          // the folder's name cannot be written (told already)
  std::vector<PageFile> pageFiles;

  // The section views to write into: the running calendars', else the files' copy.
  SharedViews Views() const { return calendarsRunning ? live.views : files->Views(); }
  std::string CalendarIni() const { return files->path.calendarIni; }
  std::string ListIni() const { return files->path.listIni; }
  std::string ProgramDir() const { return files->path.programDir; }
};

Session& TheSession();

// Opens the sections when calendars run and reads both settings files as the calendar
// does. False when the program's folder does not fit a path slot, or (folderRefused, told
// already) when its name cannot be written in the code page.
bool OpenSession(Session& s, HINSTANCE instance);
void CloseSession(Session& s);

// The installed font families (read once).
const std::set<std::string>& InstalledFaces(Session& s);

// A colour value changed on a page: written into the running programs' sections at once
// (noted in the journal) and shown there.
void PreviewOption(Session& s, int option);

enum class ApplyResult { Nothing, Applied, Refused, WriteFailed };
// Checks every change (a refused value is told in a message box over `owner` and nothing
// is written), writes the pages' own files, the changed keys into the settings files, then
// into the sections, and tells the family what to rebuild.
ApplyResult ApplySession(Session& s, HWND owner);
// Puts back every section byte a preview changed; no file is touched.
void CancelSession(Session& s);

}  // namespace mirt

#endif
