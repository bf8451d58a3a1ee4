// The customiser's working copy of one page's settings: the values as the calendar reads
// them, the values the user has set, the checks made before anything is written, the
// ini edits and section writes of the changed ones, and what the change needs.
#ifndef MIRT_OPTIONS_OPTION_SET_H
#define MIRT_OPTIONS_OPTION_SET_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "options/ini_edit.h"
#include "options/option_table.h"

namespace mirt {

enum class OptionProblem {
  NotANumber,      // not a decimal integer
  OutOfRange,      // outside [min, max]
  TooLong,         // does not fit its buffer or slot
  NoSuchFolder,    // names no existing folder
  NoFileFolder,    // a file to write whose folder cannot be used (the system's error given)
  UnwritablePath,  // a path the system's code page cannot write
  FaceNotInstalled,
  BadColorRow,     // not five colour values 0..0xFFFFFF
};

struct OptionRefusal {
  int option = -1;
  OptionProblem problem = OptionProblem::NotANumber;
  unsigned long systemError = 0;  // NoFileFolder: the system's error code for the folder
};

// What the checks ask of the system.
struct OptionCheckContext {
  std::function<bool(const std::string&)> folderExists;
  // Whether the file functions can use the path as it is written (unset: every path).
  std::function<bool(const std::string&)> pathWritable;
  std::function<bool(const std::string&)> faceInstalled;
  // The system's error code when the folder a file would be written in cannot be used, 0
  // when it can (unset: every folder can).
  std::function<unsigned long(const std::string&)> fileFolderError;
};

class OptionSet {
 public:
  explicit OptionSet(int page);

  // Takes every value from the sections (filled by the calendar's own readers) as both
  // the original and the current value.
  void Load(const SharedViews& views);
  // Takes the values of the ini-only options from their file (Mirt.ini for page 0).
  void LoadIniOnly(const ProfileStore& store, const std::string& calendarIni,
                   const std::string& listIni);

  int Count() const { return static_cast<int>(entries_.size()); }
  const OptionEntry& Entry(int i) const { return entries_[static_cast<std::size_t>(i)]; }
  // The option of that file, section and key (compared without case); -1 when none.
  int Find(const std::string& section, const std::string& key) const;
  // The option of that setting of the page's file; -1 when none.
  int Find(SettingId id) const;
  const std::string& Original(int i) const { return original_[static_cast<std::size_t>(i)]; }
  const std::string& Current(int i) const { return current_[static_cast<std::size_t>(i)]; }
  void Set(int i, const std::string& text) { current_[static_cast<std::size_t>(i)] = text; }
  // Both values at once: what the calendar shows in place of a value it cannot use (a
  // face that is not installed), so that keeping it writes nothing.
  void Reset(int i, const std::string& text) {
    original_[static_cast<std::size_t>(i)] = text;
    current_[static_cast<std::size_t>(i)] = text;
  }
  // A number as the calendar reads the current text.
  int CurrentNumber(int i) const;

  // Changed: the current value means something else than the original (a switch "5"
  // set to on is no change; "007" and "7" are the same number).
  bool Changed(int i) const;
  std::vector<int> ChangedOptions() const;

  // The first changed value the checks refuse, if any.
  std::optional<OptionRefusal> Check(const OptionCheckContext& context) const;
  // key = value of every changed option of that file, as it is written.
  std::vector<IniEdit> Edits(IniFileId file) const;
  // Writes the changed values into the sections and renews the fields derived from them.
  void Store(const SharedViews& views) const;
  // The effects of all changes together.
  unsigned Effects() const;
  // After a successful apply: the current values become the originals.
  void Commit();

  // The text an option's value is written as: switches "0" or "1", numbers in decimal,
  // colour rows as five 8-digit numbers.
  std::string WrittenText(int i) const;

 private:
  std::vector<OptionEntry> entries_;
  std::vector<std::string> original_;
  std::vector<std::string> current_;
};

// Whether the text is a plain decimal integer (blanks around it and a sign allowed, in
// ASCII or full-width Shift-JIS) that fits an int; its value in `out`.
bool ParseStrictNumber(const std::string& text, int& out);

}  // namespace mirt

#endif
