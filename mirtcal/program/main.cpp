// mirtcal: the calendar engine on the command line. The table below is the whole
// dispatcher; a subcommand is one cmd_*.cpp file and one line here.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "mirtcal/commands.h"
#include "mirtcal/platform.h"

namespace {

// Picks the subcommand named by the first word and gives it the remaining words. Each row of the
// table joins a name to its function and its help texts, and both the help and the dispatch search
// the same rows. Help goes to stdout and ends with success, while a missing or unknown subcommand
// is reported on stderr. Otherwise the function's result is the program's exit code.
struct Subcommand {
  std::string_view name;
  mirtcal::CommandFunction run;
  // Starts with the subcommand's name, as the printing code puts only "mirtcal " before it. A
  // second form on a further line, as import has, must bring its own indent and "mirtcal".
  std::string_view usage;
  std::string_view about;  // what it does, for --help
};

// The order here is the order of the usage list. The searches stop at the first match, so a name
// may stand here only once.
constexpr Subcommand kSubcommands[] = {
    {"month", mirtcal::RunMonthCommand,
     "month YEAR MONTH [--monday] [--terms] [--holiday-file PATH] [--today YYYY-MM-DD]",
     "The month as the calendar shows it, with holidays and rokuyou (--terms: the\n"
     "二十四節気 under the rokuyou)."},
    {"days", mirtcal::RunDaysCommand, "days FROM TO [--holiday-file PATH]  (YYYY-MM-DD)",
     "One line per day: date, weekday, holiday kind and name, rokuyou, lunar date,\n"
     "二十四節気, 雑節, moon phase, moon age at noon JST, 干支."},
    {"equinox", mirtcal::RunEquinoxCommand, "equinox FROM_YEAR TO_YEAR",
     "The days of the spring and autumn equinoxes."},
    {"grid", mirtcal::RunGridCommand, "grid YEAR MONTH [--dir DIR]",
     "The month's cells with the marks of DIR's schedule files."},
    {"list", mirtcal::RunListCommand, "list YEAR MONTH DAY [--dir DIR] [--today YYYY-MM-DD]",
     "The schedule list of DIR for that day, as the list window shows it."},
    {"reminder", mirtcal::RunReminderCommand, "reminder YEAR MONTH DAY [--dir DIR]",
     "Whether an entry falls in the reminder range of DIR's settings."},
    {"ics", mirtcal::RunIcsCommand,
     "ics FROM TO [--dir DIR] [--no-holidays] [--rokuyou] [--lunar] [--koyomi] [--days-off]"
     " [--schedules] [--birthdays] [-o FILE]",
     "The days FROM..TO as an iCalendar file of all-day events: holidays (unless\n"
     "--no-holidays) and each kind asked for (--koyomi: 節気, 雑節, moon phases);\n"
     "an entry that starts with a time (\"10:00〜11:30 text\") is a timed event in\n"
     "Asia/Tokyo, one without an end time has no length.\n"
     "UIDs name what an entry is (kind, day, place within the day), so a later export\n"
     "updates an earlier one in a calendar program."},
    {"import", mirtcal::RunImportCommand,
     "import FILE.ics [--dir DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--dry-run]\n"
     "  mirtcal import --undo [--dir DIR]",
     "Writes the file's events into DIR's schedule files (default range: a year back to\n"
     "two years ahead). Prints \"imported N, already there M, refused K, updated U\";\n"
     "an event imported before is replaced when it changed (MirtImport.led in the\n"
     "schedule folder keeps what each import wrote); each refused\n"
     "event is one line \"refused UID: reason\" on stderr. Exit 0 when the file was read,\n"
     "2 when it could not be read or parsed (nothing written), 1 when a file could not be\n"
     "written (the others are). --dry-run prints the same and writes nothing; --undo\n"
     "puts every file the last import changed back as it was (a file changed since loses\n"
     "only the import's lines)."},
};

// "--help" or "-h" among the options of a subcommand.
bool AsksForHelp(const mirtcal::CommandArgs& args) {
  for (std::string_view a : args) {
    // Words after "--" are no options, so a "-h" there goes to the subcommand as an ordinary
    // argument.
    if (a == "--") return false;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

void PrintUsage(mirtcal::TextSink& out) {
  out << "usage:\n";
  // Only the short usage; the longer `about` text is shown when help is asked for one subcommand.
  for (const Subcommand& s : kSubcommands) out << "  mirtcal " << s.usage << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before any output, because on some platforms it changes how stdout treats the bytes
  // written to it.
  mirtcal::PrepareUtf8Output();
  mirtcal::TextSink out(stdout), err(stderr);
  mirtcal::CommandContext context{out, err, mirtcal::ProgramDirectory()};
  // Has to live until the end of main: `name` and `topic` are views into these strings.
  const std::vector<std::string> words = mirtcal::ProgramArguments(argc, argv);
  // Without arguments the name is empty. No row has an empty name, so the run ends at "missing
  // subcommand" below.
  const std::string_view name = !words.empty() ? std::string_view(words[0]) : "";
  // "mirtcal help ics" shows the help of ics; without a topic, or with one not in the table, the
  // whole list is printed. Both exit with success.
  if (name == "help" || name == "--help" || name == "-h") {
    const std::string_view topic = words.size() > 1 ? std::string_view(words[1]) : "";
    for (const Subcommand& s : kSubcommands) {
      if (s.name != topic) continue;
      out << "usage: mirtcal " << s.usage << '\n' << s.about << '\n';
      return mirtcal::kExitOk;
    }
    PrintUsage(out);
    return mirtcal::kExitOk;
  }
  for (const Subcommand& s : kSubcommands) {
    if (s.name != name) continue;
    // A row has matched, so there is a first word to skip and begin() + 1 is valid.
    const mirtcal::CommandArgs args(words.begin() + 1, words.end());
    // Asked here for all subcommands, so none has to handle --help itself, and "import FILE.ics
    // --help" prints the help without importing.
    if (AsksForHelp(args)) {
      out << "usage: mirtcal " << s.usage << '\n' << s.about << '\n';
      return mirtcal::kExitOk;
    }
    return s.run(args, context);
  }
  // An empty name can also come from an empty first argument and gets the same message as no
  // argument.
  std::string problem = name.empty() ? std::string("missing subcommand")
                                      : "unknown subcommand '" + std::string(name) + "'";
  err << "mirtcal: " << problem << " (try: mirtcal help)\n";
  return mirtcal::kExitBadArguments;
}
