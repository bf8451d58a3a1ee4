// mirtcal sync --dir DIR --url URL [--user USER] [--birthdays]: the schedule files of DIR synced with a
// calendar collection on a CalDAV server (the URL a server, a principal or a collection).
// The password comes from --password-file (a file only its owner may read), else from
// MIRT_SYNC_PASSWORD, else from a prompt on the terminal; it is never printed.
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "mirtcal/platform.h"
#include "schedule/block_save.h"
#include "schedule/data_directory.h"
#include "sync/discovery.h"
#include "sync/event_body.h"
#include "sync/host/curl_transport.h"
#include "sync/sync_run.h"
#include "sync/sync_state.h"

namespace mirtcal {

namespace {

// Turns the sync command line into one sync run and an exit code. Arguments are checked and the
// data directory is loaded before a password is sought, so a mistyped option ends the command
// without a prompt or a connection. Then the server is asked for its calendars, exactly one must
// remain, and RunSync works on that one over the chosen range of days. The results go to stdout,
// the problems to stderr. The flag beside each option in this table says whether a value follows
// it.
constexpr std::array<OptionRule, 9> kOptions = {{{"--dir", true},
                                                 {"--url", true},
                                                 {"--user", true},
                                                 {"--password-file", true},
                                                 {"--ca-file", true},
                                                 {"--from", true},
                                                 {"--to", true},
                                                 {"--dry-run", false},
                                                 {"--birthdays", false}}};

// The day by the local clock, not UTC, since near midnight the two differ. tm_year counts from
// 1900 and tm_mon from 0, hence the additions.
std::int64_t TodayDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return mirt::DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::int64_t YearsFrom(std::int64_t day, int years) {
  const mirt::CivilDate c = mirt::CivilFromDays(day);
  const int y = c.year + years;
  // The day is cut to the length of the target month: 29 February 2024 plus two years gives 28
  // February 2026, as 29 does not exist there.
  return mirt::DaysFromCivil(y, c.month, std::min(c.day, mirt::DaysInMonth(y, c.month)));
}

// Cuts at the first CR or LF, which serves both a file with CRLF ends and the newline that fgets
// leaves. Text without a line end stays whole.
void StripLineEnd(std::string& text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.erase(end);
}

// The first line of a file that only its owner may read or write.
bool ReadPasswordFile(const std::string& path, std::string& password, std::string& problem) {
  struct stat facts {};
  // stat follows symbolic links, so a link is judged by the file it points to. Folders, pipes and
  // devices are refused here.
  if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
    problem = "the password file '" + path + "' cannot be read";
    return false;
  }
  // 077 covers all rights of group and others: 0600 and 0400 leave 0 and pass, 0640 leaves 040 and
  // is refused.
  if ((facts.st_mode & 077) != 0) {
    problem = "the password file '" + path + "' may be read by others: give it mode 0600";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    problem = "the password file '" + path + "' cannot be read";
    return false;
  }
  char buffer[1024];
  const std::size_t got = std::fread(buffer, 1, sizeof buffer, f);
  std::fclose(f);
  // fread puts no NUL at the end, so the length has to be given.
  password.assign(buffer, got);
  StripLineEnd(password);
  return true;
}

// Asks on the terminal with the echo off.
bool PromptPassword(const std::string& user, std::string& password) {
  std::FILE* tty = std::fopen("/dev/tty", "r+");
  if (tty == nullptr) return false;
  std::fprintf(tty, "Password for %s: ", user.c_str());
  // The prompt has no newline, so it must be flushed to be seen; C also requires this between
  // writing to and reading from one stream.
  std::fflush(tty);
  termios before{};
  const bool quiet = tcgetattr(fileno(tty), &before) == 0;
  if (quiet) {
    termios silent = before;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSAFLUSH also drops keys typed before the echo went off, so they do not become part of the
    // password.
    tcsetattr(fileno(tty), TCSAFLUSH, &silent);
  }
  char buffer[1024];
  const bool read = std::fgets(buffer, sizeof buffer, tty) != nullptr;
  // Restored before the result of the read is looked at, so that a failed read does not leave the
  // user's terminal without echo.
  if (quiet) tcsetattr(fileno(tty), TCSAFLUSH, &before);
  std::fprintf(tty, "\n");
  std::fclose(tty);
  if (!read) return false;
  password = buffer;
  StripLineEnd(password);
  return true;
}

}  // namespace

int RunSyncCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem)) return ReportBadArguments(context, "sync", problem);
  if (!parsed.positional.empty()) return ReportBadArguments(context, "sync", "unexpected arguments");
  if (!parsed.Has("--dir") || !parsed.Has("--url"))
    return ReportBadArguments(context, "sync", "--dir and --url are needed");
  mirt::sync::Url url;
  if (!mirt::sync::ParseUrl(parsed.Value("--url"), url))
    return ReportBadArguments(context, "sync", "--url is no http or https address");
  const std::int64_t today = TodayDay();
  // The default range runs from a year back to two years ahead: on 2026-01-30 it is 2025-01-30 to
  // 2028-01-30.
  std::int64_t first = YearsFrom(today, -1), last = YearsFrom(today, 2);
  Ymd d{};
  // A given option replaces only its own bound, the other keeps its default. The letter after the
  // two dashes, option[2], tells --from from --to.
  for (const char* option : {"--from", "--to"}) {
    if (!parsed.Has(option)) continue;
    if (!ParseDateArgument(option, parsed.Value(option), d, problem))
      return ReportBadArguments(context, "sync", problem);
    (option[2] == 'f' ? first : last) = mirt::DaysFromCivil(d.year, d.month, d.day);
  }
  // Checked after the loop because a single option can also cross the other bound's default, such
  // as a --from three years ahead.
  if (first > last) return ReportBadArguments(context, "sync", "--from is after --to");
  const std::string dir = parsed.Value("--dir");
  if (!IsDirectory(dir))
    return ReportBadArguments(context, "sync", "the directory '" + dir + "' does not exist");
  mirt::DataDirectory data;
  if (!LoadDataDirectory(dir, context.programDir, data, problem))
    return ReportBadArguments(context, "sync", problem);

  mirt::sync::CurlOptions options;
  options.user = parsed.Value("--user");
  options.caFile = parsed.Value("--ca-file");
  // Without --user no password is looked for, and the environment variable is not used.
  if (!options.user.empty()) {
    const char* fromEnvironment = std::getenv("MIRT_SYNC_PASSWORD");
    // A password file that is given but refused ends the command; it does not fall back to the
    // environment or the prompt.
    if (parsed.Has("--password-file")) {
      if (!ReadPasswordFile(parsed.Value("--password-file"), options.password, problem))
        return ReportBadArguments(context, "sync", problem);
    } else if (fromEnvironment != nullptr) {
      // A variable that is set but empty counts as given, so no prompt follows.
      options.password = fromEnvironment;
    } else if (!isatty(STDIN_FILENO) || !PromptPassword(options.user, options.password)) {
      // Reached when stdin is no terminal, even if /dev/tty could be opened, or when the prompt
      // fails. A run with piped input thus ends with this message and does not wait for keys.
      return ReportBadArguments(context, "sync",
                                "no password: give --password-file, set MIRT_SYNC_PASSWORD or run "
                                "on a terminal");
    }
  }
  mirt::sync::CurlTransport transport(options);
  mirt::sync::DavClient client(transport, url);
  std::vector<mirt::sync::CalendarCollection> calendars;
  if (!mirt::sync::DiscoverCalendars(client, url, calendars, problem)) {
    context.err << "mirtcal sync: " << problem << '\n';
    context.err.flush();
    return kExitBadArguments;
  }
  // With several calendars the command does not choose: it lists their addresses so that one can
  // be given as --url.
  if (calendars.size() > 1) {
    context.err << "mirtcal sync: " << url.Text() << " holds several calendars; give one as --url:\n";
    for (const mirt::sync::CalendarCollection& c : calendars)
      context.err << "  " << c.url.Text() << (c.displayName.empty() ? "" : "  ") << c.displayName << '\n';
    context.err.flush();
    return kExitBadArguments;
  }
  mirt::sync::SyncRequest request{calendars[0].url, first, last, parsed.Has("--dry-run"),
                                  mirt::sync::StampOfNow(), parsed.Has("--birthdays")};
  // The lock function is passed on, not called here, so it is not held during the discovery above.
  // It returns false without running the change when the lock stays taken for about five seconds.
  const mirt::sync::SyncSummary summary = mirt::sync::RunSync(
      client, request, *data.views.path, mirt::FileBlockStore(), RunUnderFamilyFileLock);
  if (request.dryRun)
    for (const std::string& change : summary.changes) context.out << "would be " << change << '\n';
  for (const std::string& p : summary.problems) context.err << "mirtcal sync: " << p << '\n';
  if (summary.filesChanged) TellFamilyFilesChanged();
  context.out << SyncSummaryLine(summary) << '\n';
  context.out.flush();
  context.err.flush();
  // One problem is enough for a failing exit code, even if other changes went through;
  // summary.started decides which of the two codes it is.
  if (summary.problems.empty()) return kExitOk;
  return summary.started ? kExitFailed : kExitBadArguments;
}

}  // namespace mirtcal
