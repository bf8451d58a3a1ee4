// The import's ledger, beside the schedule files ("MirtImport.led" in the schedule
// folder): for each imported event's UID (and, for an override that stands alone, its
// RECURRENCE-ID) the entry lines the import wrote and where. A later import of the same
// event finds what it wrote before. The file is the family's kind of text: one line per
// entry line, CR LF, fields split by tabs:
//   UID <tab> RECURRENCE-ID <tab> file name <tab> day number <tab> day <tab> text
// the day a day count ("-" for a line of a repeating file), the text in Shift-JIS.
#ifndef MIRT_ICAL_IMPORT_LEDGER_H
#define MIRT_ICAL_IMPORT_LEDGER_H

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "family/sections_layout.h"

namespace mirt::ical {

// The day of a line in a repeating file (yearly, monthly, weekly): on every day it names.
inline constexpr std::int64_t kRepeatingDay = std::numeric_limits<std::int64_t>::min();

struct LedgerLine {
  std::string uid, recurrenceId;  // UTF-8
  std::string file;               // the file's name within the schedule folder
  int number = 0;                 // the day line's number
  std::int64_t day = kRepeatingDay;
  std::string text;               // Shift-JIS, without line end
  bool operator==(const LedgerLine&) const = default;
};

inline constexpr char kLedgerName[] = "MirtImport.led";

// Where the ledger of a schedule folder lies ("" when the name does not fit).
std::string LedgerFileName(const PathSection& path);

// The ledger's lines; a line that cannot be read is left out.
std::vector<LedgerLine> ReadLedger(std::string_view bytes);
std::string WriteLedger(const std::vector<LedgerLine>& lines);

// Whether a UID can stand in the ledger (no tab, CR or LF in it).
bool FitsLedger(std::string_view uid);

}  // namespace mirt::ical

#endif
