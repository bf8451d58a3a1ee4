// OpenFileInEditor on Windows: CreateProcessA starts the editor from a folder with spaces
// and hands it the file, spaces and all, as its single argument.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "engine/mirtcore.h"

namespace {

namespace fs = std::filesystem;

class EditorLaunchWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of each test's own: the probe a test started may still be running (its
    // program file in use) when the next test begins.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("mirt editor " + std::to_string(GetCurrentProcessId()) + " " + test->name());
    fs::create_directories(dir_);
    editor_ = dir_ / "my editor.exe";
    fs::copy_file(OwnDirectory() / EDITOR_PROBE_EXE, editor_,
                  fs::copy_options::overwrite_existing);
  }
  void TearDown() override {
    std::error_code failed;
    for (int i = 0; i < 200; ++i) {  // until the probe has let go of its file
      fs::remove_all(dir_, failed);
      if (!failed) break;
      Sleep(10);
    }
  }

  // The probe is built beside this test.
  static fs::path OwnDirectory() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
  }

  static bool AppearsSoon(const fs::path& p) {
    for (int i = 0; i < 1000 && !fs::exists(p); ++i) Sleep(10);
    return fs::exists(p);
  }

  fs::path dir_, editor_;
};

TEST_F(EditorLaunchWin32, StartsTheEditorWithTheFileAsOneArgument) {
  const fs::path file = dir_ / "sch 1997 5.cal";
  ASSERT_EQ(OpenFileInEditor(editor_.string().c_str(), file.string().c_str()), 1);
  EXPECT_TRUE(AppearsSoon(file));
}

TEST_F(EditorLaunchWin32, RefusesWhatCannotBeStartedOrQuoted) {
  const std::string file = (dir_ / "f.cal").string();
  EXPECT_EQ(OpenFileInEditor((dir_ / "no editor.exe").string().c_str(), file.c_str()), 0);
  EXPECT_EQ(OpenFileInEditor(editor_.string().c_str(), "a\" \"b.cal"), 0);
}

}  // namespace
