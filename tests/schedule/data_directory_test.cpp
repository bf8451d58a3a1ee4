// A data directory's sections: the directory given with "." and ".." steps, or relative to
// the current directory, reads its own Mirt.ini and composes its file names from the
// directory in its plain absolute form; relative directory settings are taken against it.
#include "schedule/data_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/paths.h"
#include "family/slot_text.h"
#include "tests/schedule/schedule_fixture.h"

namespace mirt {
namespace {

std::string Slot(const char (&slot)[kPathSlot]) { return std::string(SlotText(slot)); }

class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root.File("data"));
    std::filesystem::create_directories(root.File("other"));
    fixture::WriteLines(JoinPath(data(), "Mirt.ini"),
                        std::initializer_list<std::string_view>{"[dir]", "schpath=sched",
                                                                "birpath=.", "nikpath="});
  }
  std::string data() const { return root.File("data"); }

  fixture::DataDir root;
  DataDirectory directory;
  std::string problem;
};

TEST_F(DataDirectoryTest, StepsAreTakenAwayAndSettingsResolvedAgainstTheDirectory) {
  const std::string winding =
      JoinPath(JoinPath(JoinPath(JoinPath(root.Dir(), "other"), ".."), "data"), ".") +
      kPathSeparator;
  ASSERT_TRUE(directory.Load(FileProfileStore(), winding, "", problem)) << problem;
  EXPECT_EQ(Slot(directory.views.path->programDir), data());
  EXPECT_EQ(Slot(directory.views.path->calendarIni), JoinPath(data(), "Mirt.ini"));
  EXPECT_EQ(Slot(directory.views.path->scheduleDir), JoinPath(data(), "sched"));
  EXPECT_EQ(Slot(directory.views.path->birthdayDir), data());
  EXPECT_EQ(Slot(directory.views.path->diaryDir), data());
}

TEST_F(DataDirectoryTest, ARelativeDirectoryIsTakenAgainstTheCurrentOne) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(JoinPath(root.Dir(), "other"));
  // The current directory as the system spells it: a temporary folder may be reached
  // through a link.
  const std::string current = std::filesystem::current_path().string();
  const bool loaded = directory.Load(FileProfileStore(), JoinPath("..", "data"), "", problem);
  std::filesystem::current_path(before);
  ASSERT_TRUE(loaded) << problem;
  const std::string expected = JoinPath(current.substr(0, current.rfind(kPathSeparator)), "data");
  EXPECT_EQ(Slot(directory.views.path->programDir), expected);
  EXPECT_EQ(Slot(directory.views.path->scheduleDir), JoinPath(expected, "sched"));
}

}  // namespace
}  // namespace mirt
