// Opening the session, previews, apply and cancel.
#include "customiser/session.h"

#include <cstdio>

#include "customiser/face_names.h"
#include "customiser/notify_family.h"
#include "engine/base/profile.h"
#include "family/win32/ansi_path.h"
#include "family/win32/family_messages.h"
#include "family/win32/folder_refusal.h"
#include "family/win32/family_text.h"
#include "family/win32/shared_sections.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "family/win32/window_class.h"
#include "options/reload_plan.h"
#include "options/settings_snapshot.h"
#include "resources/text_ids.h"
#include "view/font_settings.h"

namespace mirt {
namespace {

// Carries a settings session from opening to closing. OpenSession joins the running calendars if
// there are any, reads the settings files and loads them into the working options that the pages
// edit. PreviewOption writes single values into the calendars' shared sections through a journal,
// and CancelSession plays that journal back. ApplySession checks everything, then updates the
// files, the session's copy and the shared sections in that order before it tells the windows.
// CloseSession comes last, since the previews and the cancel work on the sections it releases.
bool FolderExists(const std::string& sjis) {
  const DWORD attributes = GetFileAttributesW(WideFromSjis(sjis).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The system's error code when the folder that the calendar would write `file` into
// cannot be used, 0 when it can: a name that is not a whole path lies in the program's
// folder, as the calendar takes it.
unsigned long FileFolderError(const Session& s, const std::string& file) {
  const bool whole = file.size() >= 2 && (file[1] == ':' || (file[0] == '\\' && file[1] == '\\'));
  std::wstring path = WideFromSjis(file);
  if (!whole) path = WideFromSjis(s.ProgramDir()) + L"\\" + path;
  const std::size_t cut = path.find_last_of(L"\\/");
  const std::wstring folder = path.substr(0, cut == std::wstring::npos ? 0 : cut) + L"\\";
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError();
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ERROR_DIRECTORY;
}

// A typed path is used by the family's file functions as the bytes it is kept in: the
// code page must write it as those very bytes. A '?' is what the conversion of the typed
// text leaves for a character code page 932 lacks (no file name holds one).
bool PathWritable(const std::string& sjis) {
  std::string ansi;
  // The path goes to wide text and back through the system's code page and must return as the same
  // bytes. Plain ASCII does. Japanese names do where that code page is 932, and elsewhere come
  // back different or not at all.
  return sjis.find('?') == std::string::npos && AnsiFromWide(WideFromSjis(sjis), ansi) &&
         ansi == sjis;
}

// The enumeration callback has a single parameter for the caller, so the dc and the set to fill
// travel together.
struct FaceCollection {
  HDC dc;
  std::set<std::string>* faces;
};

// Returning 1 goes on to the next font, also for those skipped. Names starting with @ are the
// variants for vertical writing and are left out.
int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM param) {
  auto& collection = *reinterpret_cast<FaceCollection*>(param);
  if (font->lfFaceName[0] == L'@') return 1;
  const std::string face = SjisFromWide(font->lfFaceName);
  if (!collection.faces->insert(face).second) return 1;  // another charset of one family
  // The names of the family in the font's other languages name it too.
  AddFamilyNames(collection.dc, font->lfFaceName, font->lfCharSet, *collection.faces);
  return 1;
}

// EnumWindows calls this for each top-level window, and TRUE keeps it going, so every open
// calendar or list of the group is reached. The list has its background erased as well, the
// calendar does not.
BOOL CALLBACK RepaintProc(HWND window, LPARAM group) {
  const WindowClassName name(window);
  if ((group == 0 && name.Is(kCalendarClass)) || (group == 1 && name.Is(kListClass)))
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | (group == 1 ? RDW_ERASE : 0));
  return TRUE;
}

// An option without a given label is shown by its place in the file, such as [style] hdt, so a
// refusal always names something.
std::wstring Label(const Session& s, int option) {
  auto it = s.labels.find(option);
  if (it != s.labels.end()) return it->second;
  const OptionEntry& entry = s.options.Entry(option);
  return WideFromSjis("[" + entry.section + "] " + entry.key);
}

std::wstring RefusalText(const Session& s, const OptionRefusal& r) {
  const OptionEntry& entry = s.options.Entry(r.option);
  const std::wstring label = Label(s, r.option);
  switch (r.problem) {
    case OptionProblem::NotANumber: return FormatText(IDS_CUST_NOT_A_NUMBER, label.c_str());
    case OptionProblem::OutOfRange:
      return FormatText(IDS_CUST_OUT_OF_RANGE, label.c_str(), entry.min, entry.max);
    case OptionProblem::TooLong: return FormatText(IDS_CUST_TOO_LONG, label.c_str(), entry.max);
    case OptionProblem::NoSuchFolder: return FormatText(IDS_CUST_NO_SUCH_FOLDER, label.c_str());
    case OptionProblem::NoFileFolder: return FormatText(IDS_CUST_NO_FILE_FOLDER, label.c_str());
    case OptionProblem::UnwritablePath:
      return UnwritableFolderText(s.localeFlag, WideFromSjis(s.options.Current(r.option)), false);
    case OptionProblem::FaceNotInstalled:
      return FormatText(IDS_CUST_FACE_NOT_INSTALLED, label.c_str());
    case OptionProblem::BadColorRow: return FormatText(IDS_CUST_BAD_COLOR_ROW, label.c_str());
  }
  return label;
}

}  // namespace

// Created at the first call and kept until the process ends, so references to it stay valid.
Session& TheSession() {
  static Session* session = nullptr;
  if (session == nullptr) session = new Session(0);
  return *session;
}

bool OpenSession(Session& s, HINSTANCE instance) {
  s.calendarsRunning = OpenSiblingSections(s.live);
  std::string programFile;
  if (s.calendarsRunning) {
    s.localeFlag = s.live.views.mirt->localeFlag;
    programFile.assign(s.live.views.path->programFile,
                       strnlen(s.live.views.path->programFile, kPathSlot));
  } else {
    s.localeFlag = OwnLocaleFlag();
    // Written as the code page can (its short form if need be), as the calendar does.
    const AnsiPath module = ModulePathInAnsi(instance);
    if (!module.usable) {
      ShowUnwritableFolder(nullptr, s.localeFlag, FolderOf(module.wide), true);
      s.folderRefused = true;
      return false;
    }
    programFile = module.ansi;
  }
  ChooseDefaultFontFace(s.localeFlag);
  SettingsMetrics metrics;
  metrics.captionHeight = GetSystemMetrics(SM_CYCAPTION);
  metrics.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  if (!ReadSettingsSnapshot(SystemProfileStore(), programFile.c_str(), metrics,
                            s.files->Views()))
    return false;
  s.options.Load(s.files->Views());
  s.options.LoadIniOnly(SystemProfileStore(), s.CalendarIni(), s.ListIni());
  return true;
}

// Clearing the flag makes a second call harmless and stops later previews from reaching for the
// released sections.
void CloseSession(Session& s) {
  if (s.calendarsRunning) ReleaseSharedSections(s.live);
  s.calendarsRunning = false;
}

// The fonts are enumerated once per session and the set is kept, so a font installed later is not
// noticed. The reference points into the session.
const std::set<std::string>& InstalledFaces(Session& s) {
  if (!s.facesRead) {
    HDC dc = GetDC(nullptr);
    LOGFONTW font{};
    // This charset with an empty face name enumerates every family once for each charset it has.
    // CollectFace drops the repeats.
    font.lfCharSet = DEFAULT_CHARSET;
    FaceCollection collection{dc, &s.faces};
    EnumFontFamiliesExW(dc, &font, CollectFace, reinterpret_cast<LPARAM>(&collection), 0);
    ReleaseDC(nullptr, dc);
    s.facesRead = true;
  }
  return s.faces;
}

// Shows one changed value in the running calendars without saving it. The check runs on a copy in
// which all other options are back at their originals, so an unfinished entry elsewhere does not
// hold this one up.
void PreviewOption(Session& s, int option) {
  if (!s.calendarsRunning) return;
  OptionSet single = s.options;
  // Only a value the checks accept is shown.
  for (int i = 0; i < single.Count(); ++i)
    if (i != option) single.Set(i, single.Original(i));
  // The empty context brings none of the folder, path and face tests that ApplySession supplies.
  if (single.Check({}).has_value()) return;
  const OptionEntry& entry = s.options.Entry(option);
  const std::string text = s.options.WrittenText(option);
  // The store runs inside Record, so the journal can put back what it overwrites when the session
  // is cancelled.
  s.journal.Record(s.live.views, [&] { entry.store(s.live.views, text); });
  EnumWindows(RepaintProc, s.page);
}

ApplyResult ApplySession(Session& s, HWND owner) {
  std::vector<const PageFile*> files;
  for (const PageFile& f : s.pageFiles)
    if (f.pending()) files.push_back(&f);
  if (s.options.ChangedOptions().empty() && files.empty()) return ApplyResult::Nothing;
  OptionCheckContext context;
  context.folderExists = FolderExists;
  context.pathWritable = PathWritable;
  context.faceInstalled = [&s](const std::string& face) { return InstalledFaces(s).count(face) > 0; };
  context.fileFolderError = [&s](const std::string& file) { return FileFolderError(s, file); };
  if (auto refusal = s.options.Check(context)) {
    TellUser(owner, BoxKind::Warning, RefusalText(s, *refusal),
             refusal->systemError != 0 ? BoxOptions::SystemError(refusal->systemError) : BoxOptions{});
    return ApplyResult::Refused;
  }
  // Before the settings, so that a calendar reloading them finds the file as it goes with them.
  unsigned effects = s.options.Effects();
  for (const PageFile* f : files) {
    if (!f->write(owner)) return ApplyResult::WriteFailed;
    effects |= f->effects;
  }
  for (IniFileId file : {IniFileId::Calendar, IniFileId::List}) {
    const std::string path = file == IniFileId::Calendar ? s.CalendarIni() : s.ListIni();
    unsigned long error = 0;
    if (WriteIniEdits(path, s.options.Edits(file), &error) == IniWriteResult::Failed) {
      TellUser(owner, BoxKind::Error,
               LoadText(IDS_CUST_INI_WRITE_FAILED) + L"\n" + WideFromSjis(path),
               BoxOptions::SystemError(error));
      return ApplyResult::WriteFailed;
    }
  }
  s.options.Store(s.files->Views());
  if (s.calendarsRunning) {
    s.options.Store(s.live.views);
    NotifyFamily(PlanReload(effects, *s.live.views.style, *s.live.views.env));
  }
  s.options.Commit();
  s.journal.Forget();
  return ApplyResult::Applied;
}

// Undoes the previews in the shared sections and repaints. An empty journal means no preview was
// stored since the last apply, so the windows are left alone.
void CancelSession(Session& s) {
  if (s.journal.Empty()) return;
  s.journal.Restore();
  EnumWindows(RepaintProc, s.page);
}

}  // namespace mirt
