// The working copy of a page's settings.
#include "options/option_set.h"

#include <cctype>
#include <climits>

#include "engine/base/profile.h"
#include "engine/base/sjis_text.h"
#include "family/settings.h"
#include "view/color_scheme.h"

namespace mirt {
namespace {

// Five whole numbers separated by blanks.
bool ParseRow(const std::string& text, std::int32_t out[kColorColumns]) {
  std::size_t pos = 0;
  int count = 0;
  while (true) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos == text.size()) break;
    std::size_t end = pos;
    while (end < text.size() && text[end] != ' ') ++end;
    int value = 0;
    // The count is tested first, so a sixth number is refused before it could be stored past the
    // end of out. On false, out may already hold the numbers before the bad one.
    if (count == kColorColumns || !ParseStrictNumber(text.substr(pos, end - pos), value))
      return false;
    out[count++] = value;
    pos = end;
  }
  return count == kColorColumns;
}

bool ValidRow(const std::string& text) {
  std::int32_t values[kColorColumns];
  if (!ParseRow(text, values)) return false;
  // ParseStrictNumber lets signs and large values through, so the range is checked here: 16777215
  // passes, 16777216 and -1 do not.
  for (std::int32_t v : values)
    if (v < 0 || v > 0xFFFFFF) return false;
  return true;
}

// Compares rows by value, so padding and extra blanks do not count. A row that cannot be parsed
// equals nothing, which keeps it a change in Changed and lets Check refuse it.
bool SameRow(const std::string& a, const std::string& b) {
  std::int32_t x[kColorColumns], y[kColorColumns];
  if (!ParseRow(a, x) || !ParseRow(b, y)) return false;
  for (int j = 0; j < kColorColumns; ++j)
    if (x[j] != y[j]) return false;
  return true;
}

}  // namespace

namespace {

// Full-width digits, signs and spaces (as an input method in full-width mode gives them,
// Shift-JIS 82 4F..82 58, 81 7B, 81 7C, 81 40) as their ASCII counterparts.
std::string WithAsciiDigits(const std::string& sjis) {
  std::string out;
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    const auto c = static_cast<unsigned char>(sjis[i]);
    // A lead byte that ends the text has no partner and is copied as it is, like a single byte.
    if (!IsSjisLeadByte(c) || i + 1 >= sjis.size()) {
      out += sjis[i];
      continue;
    }
    const auto trail = static_cast<unsigned char>(sjis[i + 1]);
    // 82 51 gives 0x51 - 0x4F = 2, so '2'.
    if (c == 0x82 && trail >= 0x4F && trail <= 0x58)
      out += static_cast<char>('0' + trail - 0x4F);
    else if (c == 0x81 && trail == 0x7B)
      out += '+';
    else if (c == 0x81 && trail == 0x7C)
      out += '-';
    else if (c == 0x81 && trail == 0x40)
      out += ' ';
    else
      out.append(sjis, i, 2);
    // Steps over the trail byte, which may have an ASCII value (82 4F ends in 'O') and must not be
    // read as a character of its own.
    ++i;
  }
  return out;
}

}  // namespace

bool ParseStrictNumber(const std::string& typed, int& out) {
  const std::string text = WithAsciiDigits(typed);
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  long long value = 0;
  std::size_t digits = 0;
  for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
    value = value * 10 + (text[pos] - '0');
    // The limit is one above INT_MAX so that the digits of INT_MIN get through: "-2147483648" is
    // accepted, while "2147483648" without the minus fails the range test below. Stopping here
    // also keeps value from overflowing on a long run of digits.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
    ++digits;
  }
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  // Refuses an empty text, a lone sign, "12x" and "1 2". As on every failure, out is left
  // untouched.
  if (digits == 0 || pos != text.size()) return false;
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return false;
  out = static_cast<int>(value);
  return true;
}

// The three vectors run in parallel: index i means the same option in each, and the int indexes
// taken by the other methods are positions in the page's table.
OptionSet::OptionSet(int page) : entries_(OptionTable(page)) {
  original_.resize(entries_.size());
  current_.resize(entries_.size());
}

void OptionSet::Load(const SharedViews& views) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    original_[i] = entries_[i].read(views);
    current_[i] = original_[i];
  }
}

// Load assigns every option, the ini-only ones included, so this has to run after it or its values
// are overwritten.
void OptionSet::LoadIniOnly(const ProfileStore& store, const std::string& calendarIni,
                            const std::string& listIni) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const OptionEntry& e = entries_[i];
    if (!e.iniOnly) continue;
    const SettingFile file = e.file == IniFileId::Calendar ? SettingFile::Calendar : SettingFile::List;
    const SettingRow& row = SettingRowOf(file, e.id);
    const std::string& path = e.file == IniFileId::Calendar ? calendarIni : listIni;
    if (e.kind == OptionKind::Switch || e.kind == OptionKind::Number) {
      const int value = ReadSettingNumber(store, path.c_str(), row);
      // A switch is reduced to 0 or 1, so a stored 5 is held as "1"; a number keeps its value.
      original_[i] = std::to_string(e.kind == OptionKind::Switch ? value != 0 : value);
    } else {
      char text[kPathSlot] = "";
      store.ReadString(path.c_str(), row.section.c_str(), row.key.c_str(), row.fallback.c_str(),
                       text, sizeof text);
      original_[i] = text;
    }
    current_[i] = original_[i];
  }
}

int OptionSet::Find(const std::string& section, const std::string& key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (SameProfileName(entries_[i].section, section) && SameProfileName(entries_[i].key, key))
      return static_cast<int>(i);
  return -1;
}

int OptionSet::Find(SettingId id) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == id) return static_cast<int>(i);
  return -1;
}

int OptionSet::CurrentNumber(int i) const { return ParseDecimal(Current(i).c_str()); }

bool OptionSet::Changed(int i) const {
  const std::string& a = Original(i);
  const std::string& b = Current(i);
  // Identical text is never a change, even when it would not pass Check, so a bad value the user
  // did not touch is neither refused nor rewritten.
  if (a == b) return false;
  switch (Entry(i).kind) {
    case OptionKind::Switch:
      return (ParseDecimal(a.c_str()) != 0) != (ParseDecimal(b.c_str()) != 0);
    case OptionKind::Number: {
      int x = 0;
      // A text that is no number stays a change, for the check to refuse.
      if (!ParseStrictNumber(b, x)) return true;
      // The original goes through ParseDecimal and only the new text through the strict parser.
      return ParseDecimal(a.c_str()) != x;
    }
    case OptionKind::ColorRow:
      return !SameRow(a, b);
    default:
      // Texts, paths and faces are compared byte by byte, so a difference in case alone is a
      // change.
      return true;
  }
}

std::vector<int> OptionSet::ChangedOptions() const {
  // Check, Edits, Store and Effects all start from this list, in table order, so they agree on
  // what changed.
  std::vector<int> out;
  for (int i = 0; i < Count(); ++i)
    if (Changed(i)) out.push_back(i);
  return out;
}

std::optional<OptionRefusal> OptionSet::Check(const OptionCheckContext& context) const {
  for (int i : ChangedOptions()) {
    const OptionEntry& s = Entry(i);
    const std::string& text = Current(i);
    auto refuse = [i](OptionProblem p) { return OptionRefusal{i, p}; };
    switch (s.kind) {
      case OptionKind::Switch:
        // Nothing to refuse: WrittenText turns whatever the text holds into "0" or "1".
        break;
      case OptionKind::Number: {
        int value = 0;
        if (!ParseStrictNumber(text, value)) return refuse(OptionProblem::NotANumber);
        if (value < s.min || value > s.max) return refuse(OptionProblem::OutOfRange);
        break;
      }
      case OptionKind::Text:
        // The length is in bytes, so a double-byte character counts as two: a max of 10 holds five
        // of them.
        if (static_cast<int>(text.size()) > s.max) return refuse(OptionProblem::TooLong);
        break;
      case OptionKind::FilePath:
        if (static_cast<int>(text.size()) > s.max) return refuse(OptionProblem::TooLong);
        if (context.pathWritable && !context.pathWritable(text))
          return refuse(OptionProblem::UnwritablePath);
        break;
      case OptionKind::NewFile: {
        if (static_cast<int>(text.size()) > s.max) return refuse(OptionProblem::TooLong);
        if (context.pathWritable && !context.pathWritable(text))
          return refuse(OptionProblem::UnwritablePath);
        // An empty name means no folder is asked about, so it passes, unlike an empty Folder
        // below.
        const unsigned long error =
            text.empty() || !context.fileFolderError ? 0 : context.fileFolderError(text);
        if (error != 0) return OptionRefusal{i, OptionProblem::NoFileFolder, error};
        break;
      }
      case OptionKind::Folder:
        if (static_cast<int>(text.size()) > s.max) return refuse(OptionProblem::TooLong);
        if (context.pathWritable && !context.pathWritable(text))
          return refuse(OptionProblem::UnwritablePath);
        // An unset folderExists refuses the value, whereas an unset pathWritable lets it pass;
        // faceInstalled below behaves like folderExists.
        if (text.empty() || !context.folderExists || !context.folderExists(text))
          return refuse(OptionProblem::NoSuchFolder);
        break;
      case OptionKind::Face:
        if (static_cast<int>(text.size()) > s.max) return refuse(OptionProblem::TooLong);
        if (!context.faceInstalled || !context.faceInstalled(text))
          return refuse(OptionProblem::FaceNotInstalled);
        break;
      case OptionKind::ColorRow:
        if (!ValidRow(text)) return refuse(OptionProblem::BadColorRow);
        break;
    }
  }
  return std::nullopt;
}

std::string OptionSet::WrittenText(int i) const {
  const std::string& text = Current(i);
  switch (Entry(i).kind) {
    case OptionKind::Switch:
      return ParseDecimal(text.c_str()) != 0 ? "1" : "0";
    case OptionKind::Number: {
      int value = 0;
      // "+007" is written as "7". A text that does not parse is handed back unchanged, since this
      // method does not depend on Check having run.
      return ParseStrictNumber(text, value) ? std::to_string(value) : text;
    }
    case OptionKind::ColorRow: {
      std::int32_t values[kColorColumns];
      return ParseRow(text, values) ? ColorRowText(values) : text;
    }
    default:
      return text;
  }
}

// Call this, Store and Effects before Commit; afterwards nothing counts as changed and they have
// nothing to deliver.
std::vector<IniEdit> OptionSet::Edits(IniFileId file) const {
  std::vector<IniEdit> edits;
  for (int i : ChangedOptions())
    if (Entry(i).file == file) edits.push_back({Entry(i).section, Entry(i).key, WrittenText(i)});
  return edits;
}

void OptionSet::Store(const SharedViews& views) const {
  bool style = false;
  for (int i : ChangedOptions()) {
    Entry(i).store(views, WrittenText(i));
    if (Entry(i).group == SettingGroup::Style) style = true;
  }
  // Done once after the loop, so the derived fields are computed from all the new style values
  // together.
  if (style && views.style) UpdateDerivedStyle(*views.style);
}

unsigned OptionSet::Effects() const {
  unsigned effects = 0;
  for (int i : ChangedOptions()) effects |= Entry(i).effects;
  return effects;
}

void OptionSet::Commit() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Changed compares with the original, so it must be asked before the next line overwrites
    // that. The current text takes its written form: a typed "+12" becomes "12" in both copies. An
    // unchanged option keeps its text as typed.
    if (Changed(static_cast<int>(i))) current_[i] = WrittenText(static_cast<int>(i));
    original_[i] = current_[i];
  }
}

}  // namespace mirt
