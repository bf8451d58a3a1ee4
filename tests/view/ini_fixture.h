// Test fixture of the view's settings tests: a fresh folder with a "Mirt.ini" the test
// writes, and a zeroed set of sections.
#ifndef MIRT_TESTS_VIEW_INI_FIXTURE_H
#define MIRT_TESTS_VIEW_INI_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "family/sections_layout.h"

namespace mirt {

class IniFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("mirt-view-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ini_ = (dir_ / "Mirt.ini").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& text) { std::ofstream(ini_, std::ios::binary) << text; }

  std::filesystem::path dir_;
  std::string ini_;
  std::unique_ptr<LocalSections> s_ = std::make_unique<LocalSections>();
};

}  // namespace mirt

#endif
