// mirtcal import FILE.ics [--dir DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD]: the file's
// events into the schedule files of DIR's schedule folder (default range: a year before
// today to two years after). The whole file is read before anything is written; each file
// is changed under the family's file lock and replaced whole.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/civil.h"
#include "engine/base/file_read.h"
#include "engine/base/paths.h"
#include "engine/base/utf8_text.h"
#include "family/slot_text.h"
#include "ical/import_run.h"
#include "ical/import_undo.h"
#include "mirtcal/arguments.h"
#include "mirtcal/commands.h"
#include "mirtcal/holiday_source.h"
#include "mirtcal/platform.h"
#include "mirtcal/reason_words.h"
#include "schedule/data_directory.h"

namespace mirtcal {

namespace {

// An entry marked true takes the argument after it as its value. Which options go together is not
// settled here but at the start of RunImportCommand.
constexpr std::array<OptionRule, 5> kOptions = {{{"--dir", true},
                                                 {"--from", true},
                                                 {"--to", true},
                                                 {"--undo", false},
                                                 {"--dry-run", false}}};

// The family's file lock of DIR's schedule folder, where the import writes.
mirt::ical::UnderFileLock ScheduleFolderLock(const mirt::DataDirectory& data) {
  // The folder is captured as a string of its own, so the returned function does not depend on
  // `data` staying alive.
  return [folder = std::string(mirt::SlotText(data.views.path->scheduleDir))](
             const std::function<void()>& change) { return RunUnderFamilyFileLock(folder, change); };
}

// mirtcal import --undo: the last import of DIR's schedule folder undone.
int Undo(const mirt::DataDirectory& data, CommandContext& context) {
  // Undo gets the same store and the same folder lock as a real import, so both change the files
  // under one rule.
  const mirt::ical::UndoSummary undone =
      mirt::ical::UndoLastImport(*data.views.path, FamilyFileStore(), ScheduleFolderLock(data));
  // Having nothing to undo ends with the failure code, so a script can tell it from an undo that
  // did its work.
  if (!undone.found) {
    context.err << "mirtcal import: there is no import to undo\n";
    return kExitFailed;
  }
  // A file that could not be written does not end the report: the paths and reasons are listed
  // first, and the counts of what was undone still follow.
  for (const mirt::ical::FileFailure& f : undone.failures)
    context.err << "mirtcal import: cannot write '" << Utf8FromNativePath(f.path)
                << "': " << mirt::Utf8FromSjis(f.reason) << '\n';
  // Sent even when some files failed, as long as at least one was changed.
  if (undone.restored > 0 || undone.trimmed > 0) TellFamilyFilesChanged();
  context.out << "undone: " << undone.restored << " files as they were, " << undone.trimmed
              << " changed since with the import's " << undone.linesOut << " lines taken out\n";
  context.out.flush();
  context.err.flush();
  return undone.failures.empty() ? kExitOk : kExitFailed;
}

// On failure `reason` holds the end of a sentence, which the caller prints after the quoted file
// name. Folders are sorted out first to get wording of their own.
bool ReadWhole(const std::string& path, std::string& bytes, std::string& reason) {
  if (IsDirectory(path)) {
    reason = "is a folder";
    return false;
  }
  if (ReadArgumentFile(path, bytes)) return true;
  std::string native;
  // NativePath fills `native` before FileExists looks at it, so the order of the && matters. A
  // path that cannot be converted, or that names nothing, reads "cannot be opened"; a file that is
  // there but fails reads "cannot be read".
  reason = NativePath(path, false, native) && mirt::FileExists(native) ? "cannot be read"
                                                                      : "cannot be opened";
  return false;
}

}  // namespace

// Arguments and range are checked first, then the data folder, then the file, so a mistake in the
// command line is reported before any calendar file is read. Bad arguments and an unusable
// FILE.ics return kExitBadArguments; a missing data folder or a failed write returns kExitFailed.
int RunImportCommand(const CommandArgs& args, CommandContext& context) {
  ParsedArguments parsed;
  std::string problem;
  if (!SplitArguments(args, kOptions, parsed, problem))
    return ReportBadArguments(context, "import", problem);
  const bool undo = parsed.Has("--undo");
  // A range or a dry run would have no effect on an undo, so the combination is refused rather
  // than silently ignored.
  if (undo && (parsed.Has("--dry-run") || parsed.Has("--from") || parsed.Has("--to")))
    return ReportBadArguments(context, "import", "--undo takes --dir only");
  if (parsed.positional.size() != (undo ? 0u : 1u))
    return ReportBadArguments(context, "import", undo ? "--undo takes no FILE" : "expected one FILE.ics");
  // An empty optional means the option was not given, and ImportRangeOf settles that end of the
  // range.
  std::optional<std::int64_t> from, to;
  Ymd d{};
  if (parsed.Has("--from")) {
    if (!ParseDateArgument("--from", parsed.Value("--from"), d, problem))
      return ReportBadArguments(context, "import", problem);
    from = mirt::DaysFromCivil(d.year, d.month, d.day);
  }
  if (parsed.Has("--to")) {
    if (!ParseDateArgument("--to", parsed.Value("--to"), d, problem))
      return ReportBadArguments(context, "import", problem);
    to = mirt::DaysFromCivil(d.year, d.month, d.day);
  }
  const mirt::ical::ImportRange range = mirt::ical::ImportRangeOf(from, to);
  // Tested on the settled range, so a lone --from or --to is covered as well. Equal ends pass.
  if (range.first > range.last) return ReportBadArguments(context, "import", "--from is after --to");

  const std::string dir = parsed.Value("--dir");
  mirt::DataDirectory data;
  if (!LoadDataDirectory(dir, context.programDir, data, problem))
    return ReportBadArguments(context, "import", problem);
  // The flags ask for the schedule folder but not the birthday one. The check stands before the
  // undo branch because undo works in that folder too.
  if (!CheckDataFolders(data, true, false, problem)) {
    context.err << "mirtcal import: " << problem << '\n';
    return kExitFailed;
  }

  if (undo) return Undo(data, context);

  const std::string file(parsed.positional[0]);
  std::string bytes, reason;
  if (!ReadWhole(file, bytes, reason)) {
    context.err << "mirtcal import: '" << file << "' " << reason << '\n';
    return kExitBadArguments;
  }
  // A dry run reads the files as an import does and keeps what it would write in memory.
  const bool dry = parsed.Has("--dry-run");
  // Wraps the real store and is built in either case, but is used only when `dry` is set. It has
  // to live as long as `store`, which may refer to it.
  mirt::ical::DryStore dryStore(FamilyFileStore());
  mirt::FileStore& store = dry ? static_cast<mirt::FileStore&>(dryStore) : FamilyFileStore();
  const mirt::ical::ImportSummary summary = mirt::ical::ImportCalendar(
      bytes, *data.views.path, range, store, ScheduleFolderLock(data));
  // Must come before the lists below: without a parsed calendar there is only the one problem to
  // report.
  if (!summary.parsed) {
    context.err << "mirtcal import: '" << file
                << "' is not an iCalendar file: " << ReasonInEnglish(summary.problem) << '\n';
    return kExitBadArguments;
  }
  // The remarks on single events go to the error stream, which leaves the summary line alone on
  // standard output for scripts.
  for (const mirt::ical::RefusedEvent& r : summary.refusals)
    context.err << "refused " << EventName(r) << ": " << ReasonInEnglish(r.reason) << '\n';
  for (const mirt::ical::RefusedEvent& r : summary.notes)
    context.err << "kept " << EventName(r) << ": " << ReasonInEnglish(r.reason) << '\n';
  for (const mirt::ical::RefusedEvent& r : summary.skipped)
    context.err << "skipped " << EventName(r) << ": line " << r.reason.line << ": "
                << ReasonInEnglish(r.reason) << '\n';
  for (const mirt::ical::RefusedEvent& r : summary.replaced)
    context.err << "replaced " << EventName(r) << ": " << ReasonInEnglish(r.reason) << '\n';
  for (const mirt::ical::FileFailure& f : summary.failures)
    context.err << "mirtcal import: cannot write '" << Utf8FromNativePath(f.path) << "': " << mirt::Utf8FromSjis(f.reason) << '\n';
  // The test of `dry` is needed besides the counts, since a dry run goes through the same import
  // and fills in the same summary.
  if (!dry && (summary.imported > 0 || summary.updated > 0)) TellFamilyFilesChanged();
  context.out << SummaryLine(summary) << '\n';
  if (dry) context.out << "dry run: nothing written\n";
  context.out.flush();
  context.err.flush();
  // Only files that could not be written make the command fail; refused or skipped events still
  // end with kExitOk.
  return summary.failures.empty() ? kExitOk : kExitFailed;
}

}  // namespace mirtcal
