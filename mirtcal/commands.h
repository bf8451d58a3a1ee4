// The subcommands of mirtcal: each takes the arguments after its name and writes UTF-8 to
// the context's sinks. Exit codes: 0 done, 2 bad arguments (one line on err).
#ifndef MIRTCAL_COMMANDS_H
#define MIRTCAL_COMMANDS_H

#include <string>
#include <string_view>
#include <vector>

#include "mirtcal/text_sink.h"

namespace mirtcal {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadArguments = 2;

using CommandArgs = std::vector<std::string_view>;

struct CommandContext {
  TextSink& out;
  TextSink& err;
  std::string programDir;  // where the running mirtcal lies: its Holiday.Dat comes first
};

using CommandFunction = int (*)(const CommandArgs& args, CommandContext& context);

// Writes "mirtcal <command>: <problem>" and returns kExitBadArguments.
int ReportBadArguments(CommandContext& context, std::string_view command, std::string_view problem);

int RunMonthCommand(const CommandArgs& args, CommandContext& context);
int RunDaysCommand(const CommandArgs& args, CommandContext& context);
int RunEquinoxCommand(const CommandArgs& args, CommandContext& context);
int RunGridCommand(const CommandArgs& args, CommandContext& context);
int RunListCommand(const CommandArgs& args, CommandContext& context);
int RunReminderCommand(const CommandArgs& args, CommandContext& context);
int RunIcsCommand(const CommandArgs& args, CommandContext& context);
int RunImportCommand(const CommandArgs& args, CommandContext& context);
int RunSyncCommand(const CommandArgs& args, CommandContext& context);

}  // namespace mirtcal

#endif
