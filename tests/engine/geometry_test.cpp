// Window geometry: usable defaults, the stored position and size, fixed-size windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/mirtcore.h"

namespace fs = std::filesystem;

namespace {

TEST(Geometry, DefaultsStoreAndReload) {
  const fs::path ini = fs::temp_directory_path() / "mirt-geometry-test.ini";
  fs::remove(ini);
  const std::string path = ini.string();

  LoadWindowGeometry(0, path.c_str(), 1);  // no file: the defaults
  EXPECT_GT(GetWindowWidth(0), 100);
  EXPECT_GT(GetWindowHeight(0), 100);
  EXPECT_GE(GetWindowLeft(0), 0);
  const int defaultWidth = GetWindowWidth(0), defaultHeight = GetWindowHeight(0);

  ASSERT_EQ(SaveWindowPosition(40, 50, path.c_str()), 1);
  ASSERT_EQ(SaveWindowSize(400, 350, path.c_str()), 1);
  LoadWindowGeometry(3, path.c_str(), 1);
  EXPECT_EQ(GetWindowLeft(3), 40);
  EXPECT_EQ(GetWindowTop(3), 50);
  EXPECT_EQ(GetWindowWidth(3), 400);
  EXPECT_EQ(GetWindowHeight(3), 350);

  LoadWindowGeometry(0, path.c_str(), 0);  // no sizing frame: the stored size is not used
  EXPECT_EQ(GetWindowLeft(0), 40);
  EXPECT_EQ(GetWindowWidth(0), defaultWidth);
  EXPECT_EQ(GetWindowHeight(0), defaultHeight);

  SetWindowWidth(0, 333);
  SetWindowHeight(0, 222);
  EXPECT_EQ(GetWindowWidth(0), 333);
  EXPECT_EQ(GetWindowHeight(0), 222);
  InitWindowGeometry(0);
  EXPECT_EQ(GetWindowWidth(0), defaultWidth);

  EXPECT_EQ(GetWindowWidth(7), 0);  // unknown index
  SetWindowWidth(-1, 5);
  EXPECT_EQ(SaveWindowSize(1, 1, nullptr), 0);
  fs::remove(ini);
}

}  // namespace
