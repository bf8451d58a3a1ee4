// The whole-file read and the plain file store: bytes as they are, a missing file told
// apart from one that cannot be read, a replace that keeps the old file on failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/base/file_read.h"
#include "engine/base/file_store.h"
#include "engine/base/iso_date.h"
#include "engine/base/civil.h"

namespace mirt {
namespace {

namespace fs = std::filesystem;

// The folder's name is fixed, so the constructor first clears what a stopped run may have left,
// and the tests of this fixture must run one after another.
class FileStoreTest : public ::testing::Test {
 protected:
  FileStoreTest() : dir_(fs::temp_directory_path() / "mirt_file_store_test") {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~FileStoreTest() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // ASSERT_NE leaves only this function, not the test that called it; the test then goes on
  // without the file.
  void Write(const char* name, const std::string& bytes) const {
    std::FILE* f = std::fopen(Path(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  fs::path dir_;
};

TEST_F(FileStoreTest, ReadsEveryByteAndTellsAMissingFile) {
  // The length is given because the text holds a zero byte, at which the constructor would
  // otherwise stop. "\r\n" and 0x1A are the bytes that a read in text mode would change or end at
  // on Windows.
  const std::string bytes("a\r\nb\0c\x1A\x81\x5C", 9);
  Write("data.cal", bytes);
  std::string got = "old";
  unsigned long error = 0;
  EXPECT_TRUE(ReadWholeFile(Path("data.cal"), got, &error));
  EXPECT_EQ(got, bytes);

  // Filled again so that the check for an empty result shows that a failed read clears the old
  // content.
  got = "old";
  EXPECT_FALSE(ReadWholeFile(Path("none.cal"), got, &error));
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(IsMissingFileError(error));
  // A missing folder on the way counts as a missing file too.
  EXPECT_FALSE(ReadWholeFile(Path("no folder/none.cal"), got, &error));
  EXPECT_TRUE(IsMissingFileError(error));
  // A folder is there, but no file to read: not a missing file.
  EXPECT_FALSE(ReadWholeFile(dir_.string(), got, &error));
  EXPECT_FALSE(IsMissingFileError(error));
}

TEST_F(FileStoreTest, PlainStoreReadsMissingAsEmptyAndReplacesWhole) {
  FileStore& store = PlainFileStore();
  std::string bytes = "old", reason;
  // Unlike ReadWholeFile, the store takes a missing file as success with empty bytes.
  EXPECT_TRUE(store.Read(Path("none.cal"), bytes, reason));
  EXPECT_TRUE(bytes.empty());

  Write("data.cal", "before\r\n");
  EXPECT_TRUE(store.Replace(Path("data.cal"), "after\r\n", reason));
  EXPECT_TRUE(store.Read(Path("data.cal"), bytes, reason));
  EXPECT_EQ(bytes, "after\r\n");
  EXPECT_FALSE(fs::exists(Path("data.cal.new")));

  // A folder where the file should be: refused with the system's words, nothing lost.
  fs::create_directories(dir_ / "taken.cal");
  // Cleared before each refused call, so the words found afterwards must come from that call.
  reason.clear();
  EXPECT_FALSE(store.Read(Path("taken.cal"), bytes, reason));
  EXPECT_FALSE(reason.empty());
  reason.clear();
  // Where a read would take the missing folder as no file yet, a replace must fail: it does not
  // create folders.
  EXPECT_FALSE(store.Replace(Path("no folder/data.cal"), "x", reason));
  EXPECT_FALSE(reason.empty());
}

TEST(IsoDate, ReadsOnlyExistingDatesOfTheRange) {
  struct Case {
    const char* text;
    IsoDateFault fault;
    std::int64_t days;
  };
  // The faults are told apart in steps: the shape, then whether the day exists, then the range.
  // "1582-10-14" is well formed but lies one day before kFirstDay. "+026-08-10" has the right
  // length and dashes, yet a sign is no digit.
  const Case cases[] = {
      {"2026-08-10", IsoDateFault::None, DaysFromCivil(2026, 8, 10)},
      {"1582-10-15", IsoDateFault::None, kFirstDay},
      {"9999-12-31", IsoDateFault::None, kLastDay},
      {"2028-02-29", IsoDateFault::None, DaysFromCivil(2028, 2, 29)},
      {"2026-02-29", IsoDateFault::NotExisting, 0},
      {"2026-13-01", IsoDateFault::NotExisting, 0},
      {"1582-10-14", IsoDateFault::OutOfRange, 0},
      {"2026-8-10", IsoDateFault::NotShaped, 0},
      {"2026-08-10 ", IsoDateFault::NotShaped, 0},
      {"2026/08/10", IsoDateFault::NotShaped, 0},
      {"+026-08-10", IsoDateFault::NotShaped, 0},
      {"", IsoDateFault::NotShaped, 0},
  };
  for (const Case& c : cases) {
    // Every faulty row expects 0 here, so a refused text must not leave a partly computed day
    // number behind.
    std::int64_t days = 0;
    EXPECT_EQ(ReadIsoDate(c.text, days), c.fault) << c.text;
    EXPECT_EQ(days, c.days) << c.text;
  }
}

}  // namespace
}  // namespace mirt
