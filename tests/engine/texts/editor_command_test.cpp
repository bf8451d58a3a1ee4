// The editor's command line keeps each path whole, and the host start runs the program
// with exactly the two paths as its arguments, spaces and all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/editor_command.h"
#include "engine/mirtcore.h"

namespace {

namespace fs = std::filesystem;

TEST(EditorCommand, BothPathsAreQuoted) {
  struct Case {
    const char* program;
    const char* file;
    const char* line;
  } cases[] = {
      {"c:\\windows\\notepad.exe", "c:\\mirt\\sch19975.cal",
       "\"c:\\windows\\notepad.exe\" \"c:\\mirt\\sch19975.cal\""},
      {"C:\\Program Files\\ed.exe", "D:\\my data\\a b.JNL",
       "\"C:\\Program Files\\ed.exe\" \"D:\\my data\\a b.JNL\""},
      // trailing backslashes would escape the closing quote: doubled
      {"ed.exe", "C:\\dir\\", "\"ed.exe\" \"C:\\dir\\\\\""},
      {"ed.exe", "C:\\dir\\\\", "\"ed.exe\" \"C:\\dir\\\\\\\\\""},
      // 予 ends in the byte 0x5C, which is part of the character, not a backslash
      {"ed.exe", "C:\\\x97\x5C", "\"ed.exe\" \"C:\\\x97\x5C\""},
      {"ed.exe", "a & b | c", "\"ed.exe\" \"a & b | c\""},
  };
  for (const Case& c : cases) {
    mirt::EditorCommand command;
    ASSERT_TRUE(mirt::BuildEditorCommand(c.program, c.file, command)) << c.file;
    EXPECT_EQ(command.commandLine, c.line);
    EXPECT_EQ(command.program, c.program);
    EXPECT_EQ(command.file, c.file);
  }
}

TEST(EditorCommand, PathsThatCannotBeQuotedAreRefused) {
  struct Case {
    const char* program;
    const char* file;
  } cases[] = {
      {"ed.exe", "a\" \"c:\\evil.exe"}, {"ed\".exe", "f.cal"}, {"", "f.cal"},
      {"ed.exe", ""},                    {"ed.exe", "f\n.cal"}, {"ed.exe", "f\t.cal"},
  };
  for (const Case& c : cases) {
    mirt::EditorCommand command;
    EXPECT_FALSE(mirt::BuildEditorCommand(c.program, c.file, command)) << c.program << c.file;
    EXPECT_TRUE(command.commandLine.empty());
  }
  mirt::EditorCommand tooLong;
  EXPECT_FALSE(mirt::BuildEditorCommand("ed.exe", std::string(40000, 'a'), tooLong));
  EXPECT_EQ(OpenFileInEditor("/bin/true", "a\"b"), 0);
  EXPECT_EQ(OpenFileInEditor(nullptr, "f"), 0);
  EXPECT_EQ(OpenFileInEditor("/bin/true", nullptr), 0);
}

// The fixture: a copy of touch under a name with spaces, in a folder with spaces.
class EditorLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mirt editor " + std::to_string(getpid()));
    fs::create_directories(dir_);
    program_ = dir_ / "my editor";
    fs::copy_file("/usr/bin/touch", program_, fs::copy_options::overwrite_existing);
    fs::permissions(program_, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The started program runs on its own; wait for its file (bounded, not a timing test).
  static bool AppearsSoon(const fs::path& p) {
    for (int i = 0; i < 1000 && !fs::exists(p); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(p);
  }

  fs::path dir_, program_;
};

TEST_F(EditorLaunch, StartsTheProgramWithTheFileAsOneArgument) {
  const fs::path file = dir_ / "sch 1997 5.cal";
  EXPECT_EQ(OpenFileInEditor(program_.c_str(), file.c_str()), 1);
  ASSERT_TRUE(AppearsSoon(file));
  EXPECT_FALSE(fs::exists(dir_ / "sch"));  // the name was not split at its spaces
}

TEST_F(EditorLaunch, AMissingProgramIsNotStarted) {
  EXPECT_EQ(OpenFileInEditor((dir_ / "no editor").c_str(), (dir_ / "f.cal").c_str()), 0);
}

}  // namespace
