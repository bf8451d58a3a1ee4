// What an editor's text becomes in a file: entry lines and names checked against the line
// format and code page 932 before anything is written, with the message for a refusal.
#ifndef MIRT_SCHEDULE_ENTRY_TEXT_H
#define MIRT_SCHEDULE_ENTRY_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirt {

// An entry line with its line end must fit the readers' 2048-byte line buffer.
constexpr std::size_t kMaxEntryBytes = 2045;

enum EntryProblem {
  ENTRY_OK,
  ENTRY_NOT_IN_CODE_PAGE,  // a character code page 932 lacks
  ENTRY_CONTROL,           // a control character other than tab
  ENTRY_COLON,             // begins with ':', so it would read as a day line
  ENTRY_TOO_LONG,          // more than kMaxEntryBytes bytes
  ENTRY_LINE_BREAK,        // a name with a line break
  ENTRY_EMPTY_NAME,
  ENTRY_BAD_YEAR           // a year of birth that is not blank or 1..9999
};

struct EntryRefusal {
  EntryProblem problem = ENTRY_OK;
  int line = 0;              // 1-based line of the text; 0 for a name
  char32_t character = 0;    // ENTRY_NOT_IN_CODE_PAGE, ENTRY_CONTROL
  std::size_t bytes = 0;     // ENTRY_TOO_LONG: the line's length in bytes
};

// The edit text split at its line ends (CR LF, CR or LF) into Shift-JIS lines, trailing
// empty lines dropped. With spaceBeforeColon a line beginning with ':' gets a leading
// space; without it such a line is refused. The first refusal stops the check.
EntryRefusal EncodeEntryLines(std::u16string_view text, bool spaceBeforeColon,
                              std::vector<std::string>& lines);
// The edit text split at its line ends (CR LF, CR or LF), every line kept.
std::vector<std::u16string_view> SplitEditText(std::u16string_view text);
// One line of the text (1-based `number`, for the refusal) as Shift-JIS, by those rules.
EntryRefusal EncodeEntryLine(std::u16string_view line, int number, bool spaceBeforeColon,
                             std::string& sjis);
// A person's name as one Shift-JIS entry line, by the same rules.
EntryRefusal EncodePersonName(std::u16string_view name, bool spaceBeforeColon, std::string& sjis);
// A year of birth: blank (unknown, 0) or 1..9999 in ASCII or full-width digits, blanks
// around allowed.
EntryRefusal ParseBirthYear(std::u16string_view text, int& year);

// The message of a refusal, Japanese (localeFlag 0) or English. ENTRY_COLON is a question
// (store it with a leading space?).
std::u16string EntryRefusalMessage(const EntryRefusal& refusal, int localeFlag);

}  // namespace mirt

#endif
