// The window tests' program folder.
#include "tests/support/program_folder.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace mirt::test {

// Supplies the paths, files and clock variable that a window test's program folder needs, with
// File giving the full path for each read and write.
std::string BinDir() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path);
  return s.substr(0, s.find_last_of('\\'));
}

std::string TemporaryFolder(const std::string& tag) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + "mirt-" + tag + "-" + std::to_string(GetCurrentProcessId());
}

TestFolder::TestFolder(std::string path) : dir(std::move(path)) {
  // Makes one level only, so the parent must exist; files already in the folder stay.
  CreateDirectoryA(dir.c_str(), nullptr);
}

void TestFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream(File(name), std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened reads as empty text.
std::string TestFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void TestFolder::CopyHolidays() const {
  // FALSE lets the copy replace an existing Holiday.Dat.
  CopyFileA(MIRT_DATA_DIR "/Holiday.Dat", File("Holiday.Dat").c_str(), FALSE);
}

void TestFolder::SetClock(const std::string& date) const { Write("clock.txt", date); }

void TestFolder::UseTestClock(const std::string& date) const {
  // The file is written before the variable names it; later SetClock calls alone then change the
  // date.
  SetClock(date);
  _putenv_s("MIRT_TEST_CLOCK_FILE", File("clock.txt").c_str());
}

// An empty value removes the variable, from the runtime's copy and the process's alike.
void StopTestClock() { _putenv_s("MIRT_TEST_CLOCK_FILE", ""); }

}  // namespace mirt::test
