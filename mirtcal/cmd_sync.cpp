// mirtcal sync --dir DIR --url URL [--user USER] [--birthdays]: the schedule files of DIR synced with a
// calendar collection on a CalDAV server (the URL a server, a principal or a collection).
// The password comes from --password-file, else from MIRT_SYNC_PASSWORD, else from a
// prompt on the terminal (mirtcal/sync_platform.h); it is never printed.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/civil.h"
#include "family/slot_text.h"
#include "ical/export/ics_writer.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "mirtcal/platform.h"
#include "mirtcal/reason_words.h"
#include "mirtcal/sync_platform.h"
#include "schedule/data_directory.h"
#include "sync/discovery.h"
#include "sync/event_body.h"
#include "sync/sync_run.h"
#include "sync/sync_state.h"

namespace mirtcal {

namespace {

// Runs one sync from the command line, or only stores a password when --save-password is given.
// The options are turned into a span of days, a loaded data directory and a connection; discovery
// over that connection then yields the calendars behind the URL. These must be narrowed to one
// before RunSync is called, which gets the file store, the lock and the wording of reasons from
// here. Its summary decides what is printed, whether other programs are told, and the exit code.
constexpr std::array<OptionRule, 10> kOptions = {{{"--dir", true},
                                                 {"--url", true},
                                                 {"--user", true},
                                                 {"--password-file", true},
                                                 {"--ca-file", true},
                                                 {"--from", true},
                                                 {"--to", true},
                                                 {"--dry-run", false},
                                                 {"--birthdays", false},
                                                 {"--save-password", true}}};

// Today as a day number in local time. The C library counts years from 1900 and months from 0,
// hence the two additions; the Windows call takes its arguments in the opposite order.
std::int64_t TodayDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return mirt::DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Moves a day by whole years and cuts the day to the length of the target month: 2024-02-29 plus 2
// years gives 2026-02-28.
std::int64_t YearsFrom(std::int64_t day, int years) {
  const mirt::CivilDate c = mirt::CivilFromDays(day);
  const int y = c.year + years;
  return mirt::DaysFromCivil(y, c.month, std::min(c.day, mirt::DaysInMonth(y, c.month)));
}

// The server's words (UIDs, titles, names) may hold control characters: none reaches the
// terminal.
std::string Printable(std::string text) {
  // Bytes are replaced one for one, line breaks included, so a text stays on its line. The cast
  // matters where char is signed: the bytes of UTF-8 characters would be negative and count as
  // below 0x20.
  for (char& c : text)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) c = '?';
  return text;
}

}  // namespace

int RunSyncCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem)) return ReportBadArguments(context, "sync", problem);
  if (!parsed.positional.empty()) return ReportBadArguments(context, "sync", "unexpected arguments");
  // A mode of its own that returns before --dir and --url are asked for. The empty second argument
  // of ObtainSyncPassword stands where a sync passes the --password-file value.
  if (parsed.Has("--save-password")) {
    std::string password;
    if (!parsed.Has("--user")) return ReportBadArguments(context, "sync", "--save-password needs --user");
    if (!ObtainSyncPassword(parsed.Value("--user"), "", password, problem) ||
        !SaveSyncPassword(parsed.Value("--save-password"), password, problem))
      return ReportBadArguments(context, "sync", problem);
    context.out << "saved the password of " << parsed.Value("--user") << " in '"
                << parsed.Value("--save-password") << "'\n";
    context.out.flush();
    return kExitOk;
  }
  if (!parsed.Has("--dir") || !parsed.Has("--url"))
    return ReportBadArguments(context, "sync", "--dir and --url are needed");
  mirt::sync::Url url;
  if (!mirt::sync::ParseUrl(parsed.Value("--url"), url))
    return ReportBadArguments(context, "sync", "--url is no http or https address");
  const std::int64_t today = TodayDay();
  // The default span runs from one year back to two years ahead; --from and --to each replace one
  // end and leave the other.
  std::int64_t first = YearsFrom(today, -1), last = YearsFrom(today, 2);
  Ymd d{};
  // The third character tells the options apart below: 'f' in --from sets the start, 't' in --to
  // the end.
  for (const char* option : {"--from", "--to"}) {
    if (!parsed.Has(option)) continue;
    if (!ParseDateArgument(option, parsed.Value(option), d, problem))
      return ReportBadArguments(context, "sync", problem);
    (option[2] == 'f' ? first : last) = mirt::DaysFromCivil(d.year, d.month, d.day);
  }
  // Equal ends are allowed and give a span of one day.
  if (first > last) return ReportBadArguments(context, "sync", "--from is after --to");
  const std::string dir = parsed.Value("--dir");
  // Tested here for an empty value too, which LoadDataDirectory would take as the current folder.
  if (!IsDirectory(dir))
    return ReportBadArguments(context, "sync", "the directory '" + dir + "' does not exist");
  mirt::DataDirectory data;
  if (!LoadDataDirectory(dir, context.programDir, data, problem))
    return ReportBadArguments(context, "sync", problem);

  SyncConnection connection;
  connection.user = parsed.Value("--user");
  connection.caFile = parsed.Value("--ca-file");
  // Without --user no password is looked for, and the connection keeps both fields empty.
  if (!connection.user.empty() &&
      !ObtainSyncPassword(connection.user, parsed.Value("--password-file"), connection.password, problem))
    return ReportBadArguments(context, "sync", problem);
  // Declared before the client that uses it, so it is destroyed after it.
  const std::unique_ptr<mirt::sync::HttpTransport> transport = MakeSyncTransport(connection);
  mirt::sync::DavClient client(*transport, url);
  std::vector<mirt::sync::CalendarCollection> calendars;
  if (!mirt::sync::DiscoverCalendars(client, url, calendars, problem)) {
    context.err << "mirtcal sync: " << Printable(problem) << '\n';
    context.err.flush();
    return kExitBadArguments;
  }
  if (calendars.size() > 1) {
    // The calendar this folder synced with last time, when it is among them.
    std::string bytes, reason;
    mirt::sync::SyncState state;
    // A state file that is missing or unreadable is no error here: the list stays as it is and the
    // user is asked to choose below.
    if (FamilyFileStore().Read(mirt::sync::SyncStateFileName(*data.views.path), bytes, reason) &&
        mirt::sync::ReadSyncState(bytes, state, reason)) {
      for (std::size_t i = 0; i < calendars.size(); ++i) {
        if (calendars[i].url.Text() != state.collection) continue;
        // Copied out first, because assigning to the vector destroys the element it came from. The
        // loop must then stop, as its index no longer fits the list.
        mirt::sync::CalendarCollection chosen = calendars[i];
        calendars = {std::move(chosen)};
        break;
      }
    }
  }
  // Still several: the run ends with their addresses listed, rather than picking one by position.
  if (calendars.size() > 1) {
    context.err << "mirtcal sync: " << url.Text() << " holds several calendars; give one as --url:\n";
    for (const mirt::sync::CalendarCollection& c : calendars)
      context.err << "  " << c.url.Text() << (c.displayName.empty() ? "" : "  ") << Printable(c.displayName) << '\n';
    context.err.flush();
    return kExitBadArguments;
  }
  mirt::sync::SyncRequest request{calendars[0].url, first, last, parsed.Has("--dry-run"),
                                  mirt::ical::StampNow(), parsed.Has("--birthdays")};
  // Each change of a file of the schedule folder under the family's lock of that folder.
  const std::string folder(mirt::SlotText(data.views.path->scheduleDir));
  // Holds `folder` by reference, so it may be used only while this function runs; RunSync below is
  // called within that time.
  const mirt::ical::UnderFileLock underLock = [&folder](const std::function<void()>& change) {
    return RunUnderFamilyFileLock(folder, change);
  };
  const mirt::sync::SyncSummary summary = mirt::sync::RunSync(
      client, request, *data.views.path, FamilyFileStore(), underLock, ReasonInEnglish);
  if (request.dryRun)
    for (const std::string& change : summary.changes) context.out << "would be " << Printable(change) << '\n';
  for (const std::string& p : summary.problems) context.err << "mirtcal sync: " << Printable(p) << '\n';
  // Sent only when files did change, so a run that altered nothing causes no notice.
  if (summary.filesChanged) TellFamilyFilesChanged();
  context.out << SyncSummaryLine(summary) << '\n';
  context.out.flush();
  context.err.flush();
  // Any problem makes the run fail even if part of it was done: kExitFailed once the sync had
  // started, kExitBadArguments when it never did.
  if (summary.problems.empty()) return kExitOk;
  return summary.started ? kExitFailed : kExitBadArguments;
}

}  // namespace mirtcal
