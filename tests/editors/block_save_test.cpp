// The save of an editor's blocks through the portable store: re-read, replace only the
// editor's blocks, new file then replace; a change to the same blocks made meanwhile is a
// conflict, one to other blocks is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "schedule/block_save.h"
#include "schedule/editor_blocks.h"

namespace mirt {
namespace {

class BlockSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("mirt-editors-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "sch20268.cal").string();
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Read() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  BlockSaveRequest Request(int number, std::vector<std::string> lines, std::string loaded) {
    BlockSaveRequest r;
    r.path = path_;
    r.select = [number](const BlockSpans& s) { return SelectScheduleBlock(s, number); };
    r.text = [number, lines](std::string_view bytes, const BlockSpans& s, const BlockSelection& sel) {
      return ScheduleBlockText(SelectedDayLine(bytes, s, sel, number), lines);
    };
    r.loaded = std::move(loaded);
    return r;
  }
  std::string Loaded(int number) {
    std::string bytes, selected, reason;
    EXPECT_TRUE(LoadSelectedBytes(PlainFileStore(), path_,
                                  [number](const BlockSpans& s) { return SelectScheduleBlock(s, number); },
                                  bytes, selected, reason));
    return selected;
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(BlockSaveTest, SavesIntoAFileChangedElsewhereKeepingTheOtherChange) {
  Write(":3\r\nA\r\n:9\r\nB\r\n");
  const std::string loaded = Loaded(9);
  EXPECT_EQ(loaded, ":9\r\nB\r\n");
  Write("top\r\n:1\r\nNEW\r\n:3\r\nA\r\n:9\r\nB\r\n");  // another program added day 1
  BlockSaveOutcome out = SaveBlocks(PlainFileStore(), Request(9, {"B", "C"}, loaded));
  EXPECT_EQ(out.result, SAVE_DONE);
  EXPECT_EQ(Read(), "top\r\n:1\r\nNEW\r\n:3\r\nA\r\n:9\r\nB\r\nC\r\n");
  EXPECT_EQ(out.current, ":9\r\nB\r\nC\r\n");
  EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
}

TEST_F(BlockSaveTest, TheSameBlockChangedMeanwhileIsAConflictUntilOverwritten) {
  Write(":9\r\nB\r\n");
  const std::string loaded = Loaded(9);
  Write(":9\r\nOTHER\r\n:12\r\nD\r\n");
  BlockSaveRequest request = Request(9, {"MINE"}, loaded);
  BlockSaveOutcome out = SaveBlocks(PlainFileStore(), request);
  EXPECT_EQ(out.result, SAVE_CONFLICT);
  EXPECT_EQ(out.current, ":9\r\nOTHER\r\n:12\r\nD\r\n");
  EXPECT_EQ(Read(), ":9\r\nOTHER\r\n:12\r\nD\r\n");
  request.overwrite = true;
  EXPECT_EQ(SaveBlocks(PlainFileStore(), request).result, SAVE_DONE);
  EXPECT_EQ(Read(), ":9\r\nMINE\r\n:12\r\nD\r\n");
  // A block that appeared where there was none is a conflict too.
  Write(":5\r\nX\r\n");
  EXPECT_EQ(SaveBlocks(PlainFileStore(), Request(5, {"Y"}, "")).result, SAVE_CONFLICT);
}

TEST_F(BlockSaveTest, NoFileIsMadeForNothingAndAMissingFolderIsReported) {
  EXPECT_EQ(SaveBlocks(PlainFileStore(), Request(4, {}, "")).result, SAVE_DONE);
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_EQ(SaveBlocks(PlainFileStore(), Request(4, {"X"}, "")).result, SAVE_DONE);
  EXPECT_EQ(Read(), ":4\r\nX\r\n");
  // Removing the last entry leaves an empty file behind, not a stray day line.
  EXPECT_EQ(SaveBlocks(PlainFileStore(), Request(4, {}, ":4\r\nX\r\n")).result, SAVE_DONE);
  EXPECT_EQ(Read(), "");

  BlockSaveRequest unnamed = Request(4, {"X"}, "");
  unnamed.path.clear();  // a directory too long for any file name
  EXPECT_EQ(SaveBlocks(PlainFileStore(), unnamed).result, SAVE_WRITE_FAILED);

  BlockSaveRequest lost = Request(4, {"X"}, "");
  lost.path = (dir_ / "missing" / "sch20268.cal").string();
  BlockSaveOutcome out = SaveBlocks(PlainFileStore(), lost);
  EXPECT_EQ(out.result, SAVE_WRITE_FAILED);
  EXPECT_FALSE(out.reason.empty());
}

}  // namespace
}  // namespace mirt
