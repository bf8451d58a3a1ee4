// mirtcal: the calendar engine on the command line. The table below is the whole
// dispatcher; a subcommand is one cmd_*.cpp file and one line here.
#include <iostream>
#include <string>
#include <string_view>

#include "mirtcal/commands.h"
#include "mirtcal/platform.h"

namespace {

struct Subcommand {
  std::string_view name;
  mirtcal::CommandFunction run;
  std::string_view usage;
};

// The first row whose name matches runs, and the help text lists the rows in this order. The usage
// strings are only printed; each command reads its own arguments.
constexpr Subcommand kSubcommands[] = {
    {"month", mirtcal::RunMonthCommand,
     "month YEAR MONTH [--monday] [--terms] [--holiday-file PATH] [--today YYYY-MM-DD]"},
    {"days", mirtcal::RunDaysCommand, "days FROM TO [--holiday-file PATH]  (YYYY-MM-DD)"},
    {"equinox", mirtcal::RunEquinoxCommand, "equinox FROM_YEAR TO_YEAR"},
    {"grid", mirtcal::RunGridCommand, "grid YEAR MONTH [--dir DIR]"},
    {"list", mirtcal::RunListCommand, "list YEAR MONTH DAY [--dir DIR] [--today YYYY-MM-DD]"},
    {"reminder", mirtcal::RunReminderCommand, "reminder YEAR MONTH DAY [--dir DIR]"},
    {"ics", mirtcal::RunIcsCommand,
     "ics FROM TO [--dir DIR] [--rokuyou] [--lunar] [--koyomi] [--days-off] [--schedules]"
     " [--birthdays] [-o FILE]"},
};

void PrintUsage(std::ostream& out) {
  out << "usage:\n";
  for (const Subcommand& s : kSubcommands) out << "  mirtcal " << s.usage << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  mirtcal::PrepareUtf8Output();
  // Must come before the first stream output. Afterwards std::cout may buffer apart from stdio, so
  // mixing it with printf could reorder the output.
  std::ios::sync_with_stdio(false);
  mirtcal::CommandContext context{std::cout, std::cerr, mirtcal::ProgramDirectory()};
  // Without arguments the name is empty. It matches no row and ends in the "missing subcommand"
  // message below.
  std::string_view name = argc > 1 ? argv[1] : "";
  if (name == "help" || name == "--help" || name == "-h") {
    PrintUsage(std::cout);
    return mirtcal::kExitOk;
  }
  for (const Subcommand& s : kSubcommands) {
    if (s.name != name) continue;
    // A match means argc is at least 2, so argv + 2 is at most the end pointer. The command sees
    // only what follows its own name, possibly nothing.
    mirtcal::CommandArgs args(argv + 2, argv + argc);
    return s.run(args, context);
  }
  std::string problem = name.empty() ? std::string("missing subcommand")
                                      : "unknown subcommand '" + std::string(name) + "'";
  // Goes to stderr, so a redirected stdout receives no error text.
  std::cerr << "mirtcal: " << problem << " (try: mirtcal help)\n";
  return mirtcal::kExitBadArguments;
}
