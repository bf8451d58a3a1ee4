// The one program folder of the window tests: a fresh folder under the temporary
// directory, the settings and data files each test writes into it, the shipped
// Holiday.Dat, and the test clock the calendar reads as today.
#ifndef MIRT_TESTS_SUPPORT_PROGRAM_FOLDER_H
#define MIRT_TESTS_SUPPORT_PROGRAM_FOLDER_H

#include <string>

namespace mirt::test {

// The folder of the running test executable (the built programs lie beside it).
std::string BinDir();
// A folder name under the temporary directory: "mirt-" + tag + "-" + the process id.
std::string TemporaryFolder(const std::string& tag);

struct TestFolder {
  // Makes the folder (it may exist already).
  explicit TestFolder(std::string path);
  std::string File(const std::string& name) const { return dir + "\\" + name; }
  // Replaces the file's bytes with `text`.
  void Write(const std::string& name, const std::string& text) const;
  std::string Read(const std::string& name) const;
  // The shipped Holiday.Dat beside the program.
  void CopyHolidays() const;
  // Today for the calendar: clock.txt holds `date` (YYYY-MM-DD, or YYYY-MM-DD HH:MM:SS
  // with the time of day), read at every look.
  void SetClock(const std::string& date) const;
  // SetClock, and MIRT_TEST_CLOCK_FILE naming the folder's clock.txt.
  void UseTestClock(const std::string& date) const;
  std::string dir;
};

// Removes MIRT_TEST_CLOCK_FILE: programs started afterwards read the system's clock.
void StopTestClock();

}  // namespace mirt::test

#endif
