// What every mirtcal subcommand shares: the one-line report of bad arguments.
#include "mirtcal/commands.h"

namespace mirtcal {

int ReportBadArguments(CommandContext& context, std::string_view command,
                       std::string_view problem) {
  context.err << "mirtcal " << command << ": " << problem << '\n';
  context.err.flush();
  return kExitBadArguments;
}

}  // namespace mirtcal
