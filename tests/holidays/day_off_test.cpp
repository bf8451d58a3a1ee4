// Day-off overrides: their effect on day classes, and reading and rewriting the DOff files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "holidays/day_off.h"
#include "holidays/holiday_law.h"
#include "tests/holidays/holiday_test_support.h"

namespace {

using mirt::DayOffTable;
using mirt_test::ReadBytes;
using mirt_test::TempDir;

// A row has 31 characters whatever the month's length, and '0' means no override.
const std::string kZeroRow(31, '0');

// Takes the 31 day characters without the line end and terminator behind them; months count from
// 1.
std::string Row(const DayOffTable& t, int month) { return std::string(t.rows[month - 1], 31); }

// Each row is 33 characters: 31 days, a lone '\n' and a '\0'. Loading and toggling must both leave
// this shape, even when the file's lines were short, long or missing.
void ExpectRowShape(const DayOffTable& t) {
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(t.rows[m - 1][31], '\n') << m;
    EXPECT_EQ(t.rows[m - 1][32], '\0') << m;
  }
}

// Builds the bytes a toggle is expected to write, with CR LF after each 31 characters: 12 * 31 =
// 372 characters become 396 bytes. The input's length has to be a multiple of 31.
std::string FileOf(const std::string& rowsWithoutEnds) {
  std::string bytes;
  for (std::size_t i = 0; i < rowsWithoutEnds.size(); i += 31)
    bytes += rowsWithoutEnds.substr(i, 31) + "\r\n";
  return bytes;
}

// An override of '1' reverses whether the day is off, and the class follows: a day that was off
// becomes a weekday, a working day becomes a Sunday. Saturday counts as a working day here, so it
// turns into a Sunday too. '0' leaves the class alone.
TEST(DayOff, OverrideFlipsTheDayClass) {
  const struct {
    int dayClass;
    char override;
    bool dayOff;
    int effective;
  } cases[] = {
      {mirt::DAY_WEEKDAY, '0', false, mirt::DAY_WEEKDAY},
      {mirt::DAY_WEEKDAY, '1', true, mirt::DAY_SUNDAY},
      {mirt::DAY_SUNDAY, '0', true, mirt::DAY_SUNDAY},
      {mirt::DAY_SUNDAY, '1', false, mirt::DAY_WEEKDAY},
      {mirt::DAY_SATURDAY, '0', false, mirt::DAY_SATURDAY},
      {mirt::DAY_SATURDAY, '1', true, mirt::DAY_SUNDAY},
      {mirt::DAY_HOLIDAY, '0', true, mirt::DAY_HOLIDAY},
      {mirt::DAY_HOLIDAY, '1', false, mirt::DAY_WEEKDAY},
      {mirt::DAY_SUBSTITUTE, '0', true, mirt::DAY_SUBSTITUTE},
      {mirt::DAY_SUBSTITUTE, '1', false, mirt::DAY_WEEKDAY},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mirt::IsDayOff(c.dayClass, c.override), c.dayOff) << c.dayClass << c.override;
    EXPECT_EQ(mirt::EffectiveDayClass(c.dayClass, c.override), c.effective)
        << c.dayClass << c.override;
  }
}

TEST(DayOff, FileNameIsStemYearAndExtension) {
  EXPECT_EQ(mirt::DayOffFileName("C:\\Mirt\\DOff", 1997), "C:\\Mirt\\DOff1997.cal");
  EXPECT_EQ(mirt::DayOffFileName("DOff", 5), "DOff0005.cal");
  // A null stem counts as an empty one, and a year is padded to four digits.
  EXPECT_EQ(mirt::DayOffFileName(nullptr, 2024), "2024.cal");
}

TEST(DayOff, MissingFileOverridesNothing) {
  TempDir dir;
  DayOffTable t;
  mirt::LoadDayOffOverrides(dir.File("DOff").c_str(), 2024, t);
  EXPECT_EQ(t.year, 2024);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(Row(t, m), kZeroRow) << m;
  ExpectRowShape(t);
}

TEST(DayOff, LinesAreReadLeniently) {
  TempDir dir;
  const std::string stem = dir.File("DOff");
  std::string full = kZeroRow;
  full[30] = '1';
  // The literal is split after \xA0 because a hex escape would take the following 1 as one more
  // digit.
  dir.Write("DOff2024.cal", "0000000001\r\n" +                           // January: day 10
                                full + "\r\n" +                          // February: day 31
                                "1x1\x82\xA0" "1 1\t1\r\n" +             // March: junk is '0'
                                "\n" +                                   // April: empty
                                std::string(45, '1') + "\r\n" +          // May: 39 read
                                "01\r\n");                               // June; no more
  DayOffTable t;
  mirt::LoadDayOffOverrides(stem.c_str(), 2024, t);
  std::string jan = kZeroRow;
  jan[9] = '1';
  EXPECT_EQ(Row(t, 1), jan);
  EXPECT_EQ(Row(t, 2), full);
  // Each byte is one day, so the two-byte character uses up days 4 and 5: ten bytes fill ten days,
  // and the 21 left are '0'.
  EXPECT_EQ(Row(t, 3), "1010010101" + std::string(21, '0'));
  EXPECT_EQ(Row(t, 4), kZeroRow);
  EXPECT_EQ(Row(t, 5), std::string(31, '1'));
  EXPECT_EQ(Row(t, 6), "01" + std::string(29, '0')) << "the rest of May's line is not June";
  for (int m = 7; m <= 12; ++m) EXPECT_EQ(Row(t, m), kZeroRow) << m;
  ExpectRowShape(t);
}

TEST(DayOff, ToggleWritesTheYearAndTwiceRestoresIt) {
  TempDir dir;
  const std::string stem = dir.File("DOff");
  DayOffTable t;
  mirt::LoadDayOffOverrides(stem.c_str(), 2024, t);

  ASSERT_TRUE(mirt::ToggleDayOffInFile(stem.c_str(), 3, 20, t));
  std::string rows(12 * 31, '0');
  // A day's index is (month - 1) * 31 + day - 1, so 20 March is 2 * 31 + 19 = 81 and 31 December
  // is 371, the last one.
  rows[2 * 31 + 19] = '1';
  EXPECT_EQ(ReadBytes(dir.File("DOff2024.cal")), FileOf(rows));
  EXPECT_EQ(t.At(3, 20), '1');

  ASSERT_TRUE(mirt::ToggleDayOffInFile(stem.c_str(), 12, 31, t));
  rows[11 * 31 + 30] = '1';
  EXPECT_EQ(ReadBytes(dir.File("DOff2024.cal")), FileOf(rows));

  DayOffTable reread;
  mirt::LoadDayOffOverrides(stem.c_str(), 2024, reread);
  EXPECT_EQ(reread.At(3, 20), '1');
  EXPECT_EQ(reread.At(12, 31), '1');

  ASSERT_TRUE(mirt::ToggleDayOffInFile(stem.c_str(), 3, 20, t));
  ASSERT_TRUE(mirt::ToggleDayOffInFile(stem.c_str(), 12, 31, t));
  // Taking back the last override leaves a file of twelve zero rows; the file is not deleted.
  EXPECT_EQ(ReadBytes(dir.File("DOff2024.cal")), FileOf(std::string(12 * 31, '0')));
  EXPECT_FALSE(std::filesystem::exists(dir.File("DOff2024.cal.new")));
  ExpectRowShape(t);
}

// A toggle reads the year's file again, flips the one day and writes all twelve months, so changes
// made through another table survive.
TEST(DayOff, ToggleStartsFromTheFileNotFromAStaleTable) {
  TempDir dir;
  const std::string stem = dir.File("DOff");
  DayOffTable first, second;
  mirt::LoadDayOffOverrides(stem.c_str(), 2024, first);
  mirt::LoadDayOffOverrides(stem.c_str(), 2024, second);
  // Two tables loaded at once, as two calendars hold them; each toggles its own day.
  ASSERT_TRUE(mirt::ToggleDayOffInFile(stem.c_str(), 5, 3, first));
  ASSERT_TRUE(mirt::ToggleDayOffInFile(stem.c_str(), 8, 14, second));
  // This third toggle is the proof: the first table was last filled before 14 August was marked,
  // and writing it out as it stood would lose that day.
  ASSERT_TRUE(mirt::ToggleDayOffInFile(stem.c_str(), 1, 1, first));
  std::string rows(12 * 31, '0');
  rows[4 * 31 + 2] = rows[7 * 31 + 13] = rows[0] = '1';
  EXPECT_EQ(ReadBytes(dir.File("DOff2024.cal")), FileOf(rows));
  EXPECT_EQ(first.At(8, 14), '1');
  EXPECT_EQ(second.At(1, 1), '0') << "untouched until its next load";
}

TEST(DayOff, DaysOutsideTheTableAreRefused) {
  TempDir dir;
  DayOffTable t;
  mirt::LoadDayOffOverrides(dir.File("DOff").c_str(), 2024, t);
  // Each pair lies one step outside months 1 to 12 or days 1 to 31. A refused day must not create
  // the year's file either.
  for (auto [m, d] : {std::pair{0, 1}, {13, 1}, {1, 0}, {1, 32}}) {
    EXPECT_FALSE(mirt::ToggleDayOffInFile(dir.File("DOff").c_str(), m, d, t)) << m << "/" << d;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("DOff2024.cal")));
}

TEST(DayOff, FailedRewriteLeavesThePreviousFile) {
  TempDir dir;
  // The new file cannot be created: its name, the year's file name with the writer's tag,
  // is longer than a name may be, the year's own is not (on the host 255 bytes for a name
  // in a folder, on Windows 259 for the whole path).
#ifdef _WIN32
  const std::string stemName(255 - dir.File("").size() - 8, 'D');
#else
  // 242 + 8 for "2024.cal" gives 250 bytes, which fits in 255 but leaves only five for the
  // writer's tag.
  const std::string stemName(242, 'D');
#endif
  const std::string stem = dir.File(stemName);
  std::string rows(12 * 31, '0');
  rows[5] = '1';
  const std::string previous = FileOf(rows);
  dir.Write(stemName + "2024.cal", previous);
  // A folder with the name an earlier version's new file had stays as it is.
  std::filesystem::create_directory(dir.File(stemName + "2024.cal.new"));
  DayOffTable t;
  mirt::LoadDayOffOverrides(stem.c_str(), 2024, t);
  // Shows that the long name itself can be read, so the failure below comes from writing.
  ASSERT_EQ(t.At(1, 6), '1');

  unsigned long error = 0;
  EXPECT_FALSE(mirt::ToggleDayOffInFile(stem.c_str(), 1, 1, t, &error));
  EXPECT_NE(error, 0u) << "the system's reason comes back";
  EXPECT_EQ(ReadBytes(dir.File(stemName + "2024.cal")), previous);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File(stemName + "2024.cal.new")));
  // The flip of 1 January must not stay in the table when the file could not be written, or the
  // screen and the file would differ.
  EXPECT_EQ(t.At(1, 1), '0') << "the table holds what the file says";
  EXPECT_EQ(t.At(1, 6), '1');
}

TEST(DayOff, FailedReplacementLeavesTheTargetAndNoNewFile) {
  TempDir dir;
  const std::string stem = dir.File("DOff");
  // The year's name is taken by a folder with content: the new file cannot replace it.
  std::filesystem::create_directory(dir.File("DOff2025.cal"));
  // The file inside lets the test see that the folder was neither removed nor emptied.
  dir.Write("DOff2025.cal/keep", "kept");
  DayOffTable t;
  mirt::LoadDayOffOverrides(stem.c_str(), 2025, t);
  EXPECT_FALSE(mirt::ToggleDayOffInFile(stem.c_str(), 2, 2, t));
  EXPECT_EQ(ReadBytes(dir.File("DOff2025.cal/keep")), "kept");
  EXPECT_FALSE(std::filesystem::exists(dir.File("DOff2025.cal.new")));
}

TEST(DayOff, EveryLineEndIsReadAndAToggleKeepsTheOtherMonths) {
  std::string rows(12 * 31, '0');
  // The marked day moves on with the month, so a line skipped or read twice would show as a row in
  // the wrong place.
  for (int m = 0; m < 12; ++m) rows[m * 31 + m] = '1';  // day m+1 of every month m+1
  const struct {
    const char* name;
    std::string end;
  } cases[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
  for (const auto& c : cases) {
    TempDir dir;
    const std::string stem = dir.File("DOff");
    std::string bytes;
    for (int m = 0; m < 12; ++m) bytes += rows.substr(m * 31, 31) + c.end;
    dir.Write("DOff2026.cal", bytes);
    DayOffTable t;
    mirt::LoadDayOffOverrides(stem.c_str(), 2026, t);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(Row(t, m), rows.substr((m - 1) * 31, 31)) << c.name << " " << m;
    ExpectRowShape(t);

    ASSERT_TRUE(mirt::ToggleDayOffInFile(stem.c_str(), 7, 20, t)) << c.name;
    std::string toggled = rows;
    toggled[6 * 31 + 19] = '1';
    // The rewrite uses CR LF whatever line end was read. 20 July is added at 6 * 31 + 19 = 205,
    // and the mark on 7 July stays.
    EXPECT_EQ(ReadBytes(dir.File("DOff2026.cal")), FileOf(toggled)) << c.name;
  }
}

TEST(DayOff, MixedLineEndsAreTwelveMonthsAndAnEmptyLineIsOne) {
  TempDir dir;
  const std::string stem = dir.File("DOff");
  // January CR LF, February LF, March CR, an empty April (CR LF), May LF CR: May, June empty.
  dir.Write("DOff2026.cal", "1\r\n01\n001\r\r\n00001\n\r000001");
  DayOffTable t;
  mirt::LoadDayOffOverrides(stem.c_str(), 2026, t);
  // CR LF together is one line end, but LF CR is two. In "001\r\r\n" the first CR ends March and
  // the CR LF an empty April; in "00001\n\r" the LF ends May and the CR an empty June. July is
  // read although no line end follows it.
  const char* expected[] = {"1", "01", "001", "", "00001", "", "000001"};
  for (int m = 1; m <= 7; ++m) {
    std::string row = expected[m - 1];
    // Fills the short text up to 31 days with '0', as loading does.
    row.resize(31, '0');
    EXPECT_EQ(Row(t, m), row) << m;
  }
  for (int m = 8; m <= 12; ++m) EXPECT_EQ(Row(t, m), kZeroRow) << m;
}

TEST(DayOff, AReadOnlyFileIsRefusedAndStaysAsItWas) {
  TempDir dir;
  const std::string stem = dir.File("DOff");
  std::string rows(12 * 31, '0');
  // Index 40 is 31 + 9, the 10th of February.
  rows[40] = '1';
  const std::string file = dir.Write("DOff2026.cal", FileOf(rows));
  namespace fs = std::filesystem;
  // With no write permission left, Windows marks the file read-only.
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  DayOffTable t;
  mirt::LoadDayOffOverrides(stem.c_str(), 2026, t);
  unsigned long error = 0;
  // On POSIX systems a rename over a file needs rights on the folder only, so replacing it could
  // succeed there; the refusal has to depend on the file's own permission.
  EXPECT_FALSE(mirt::ToggleDayOffInFile(stem.c_str(), 3, 3, t, &error));
  EXPECT_NE(error, 0u);
  EXPECT_EQ(ReadBytes(file), FileOf(rows));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none)
      << "still read-only";
  EXPECT_EQ(t.At(3, 3), '0');
  EXPECT_EQ(t.At(2, 10), '1');
  // Windows does not delete a read-only file, so the permission is given back for the cleanup.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

#ifdef _WIN32
// A file that exists but cannot be read differs from a missing one: treated as empty, it would be
// rewritten with only the new day, and 8 April (3 * 31 + 7 = 100) would be lost.
TEST(DayOff, AFileThatCannotBeReadIsNotRewrittenFromNothing) {
  TempDir dir;
  const std::string stem = dir.File("DOff");
  std::string rows(12 * 31, '0');
  rows[100] = '1';
  const std::string file = dir.Write("DOff2026.cal", FileOf(rows));
  DayOffTable t;
  mirt::LoadDayOffOverrides(stem.c_str(), 2026, t);
  // Another program holds the file for itself: it cannot be read for the toggle.
  HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  // The share mode of 0 makes every other open fail with a sharing violation while this handle is
  // held.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  unsigned long error = 0;
  EXPECT_FALSE(mirt::ToggleDayOffInFile(stem.c_str(), 1, 1, t, &error));
  // Closed before the file is compared, as the test's own read would be refused too.
  CloseHandle(held);
  EXPECT_EQ(error, static_cast<unsigned long>(ERROR_SHARING_VIOLATION));
  EXPECT_EQ(ReadBytes(file), FileOf(rows));
  EXPECT_EQ(t.At(4, 8), '1') << "the table as it was";
  EXPECT_EQ(t.At(1, 1), '0');
}
#endif

}  // namespace
