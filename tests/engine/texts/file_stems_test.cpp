// Schedule file stems: every kind, the month characters, agreement with the schedule
// store's own names, distinct families, and refusal instead of a cut name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/paths.h"
#include "engine/mirtcore.h"
#include "schedule/file_names.h"

namespace {

std::string Stem(const char* dir, int kind, int year, int month, int size = 260) {
  char out[300] = "x";
  int n = BuildScheduleFileStem(out, size, dir, kind, year, month);
  EXPECT_EQ(n, static_cast<int>(std::string(out).size()));
  return out;
}

std::string InDir(const std::string& dir, const std::string& name) {
  return dir + mirt::kPathSeparator + name;
}

TEST(FileStems, EveryKind) {
  struct Case {
    int kind, year, month;
    const char* name;
  } cases[] = {
      {1, 1997, 3, "sch19973."},  {1, 1997, 10, "sch1997a."}, {1, 2000, 11, "sch2000b."},
      {1, 1582, 12, "sch1582c."}, {1, 9999, 9, "sch99999."},  {1, 0, 1, "sch00001."},
      {2, 1997, 5, "schyear5."},  {2, 2042, 5, "schyear5."},  {2, 1997, 12, "schyearc."},
      {3, 1997, 5, "schedule."},  {4, 1997, 5, "schedulw."},  {5, 1997, 5, "schedulf."},
      {6, 1997, 5, "schedull."},  {3, 0, 0, "schedule."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Stem("dir", c.kind, c.year, c.month), InDir("dir", c.name)) << c.name;
}

TEST(FileStems, MatchTheScheduleStoresNames) {
  const std::string dir = "data dir";
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(Stem(dir.c_str(), 1, 1997, month) + "cal", mirt::BuildOneOffFileName(dir, 1997, month));
  EXPECT_EQ(Stem(dir.c_str(), 3, 0, 0) + "cal", InDir(dir, mirt::kMonthlyFileName));
  EXPECT_EQ(Stem(dir.c_str(), 4, 0, 0) + "cal", InDir(dir, mirt::kWeeklyFileName));
  EXPECT_EQ(Stem(dir.c_str(), 5, 0, 0) + "cal", InDir(dir, mirt::kMovedLaterFileName));
  EXPECT_EQ(Stem(dir.c_str(), 6, 0, 0) + "cal", InDir(dir, mirt::kMovedEarlierFileName));
}

TEST(FileStems, YearlyNamesAreDistinctFromEveryOtherFamily) {
  std::set<std::string> names;
  std::size_t count = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int year : {1582, 1997, 9999}) {
      names.insert(Stem("d", 1, year, month) + "cal");
      ++count;
    }
    names.insert(Stem("d", 2, 1997, month) + "cal");
    names.insert(mirt::BuildBirthdayFileName("d", month));
    count += 2;
  }
  for (int kind = 3; kind <= 6; ++kind) {
    names.insert(Stem("d", kind, 0, 0) + "cal");
    ++count;
  }
  EXPECT_EQ(names.size(), count);
}

TEST(FileStems, RefusedRatherThanCut) {
  const std::string full = InDir("dir", "sch19975.");
  EXPECT_EQ(Stem("dir", 1, 1997, 5, static_cast<int>(full.size()) + 1), full);
  EXPECT_EQ(Stem("dir", 1, 1997, 5, static_cast<int>(full.size())), "");
  EXPECT_EQ(Stem("dir", 1, 1997, 5, 1), "");
  struct Case {
    int kind, year, month;
  } refused[] = {{0, 1997, 5}, {7, 1997, 5}, {-1, 1997, 5}, {1, 1997, 0}, {1, 1997, 13},
                 {1, 10000, 5}, {1, -1, 5},  {2, 1997, 0},  {2, 1997, 13}};
  for (const Case& c : refused)
    EXPECT_EQ(Stem("dir", c.kind, c.year, c.month), "") << c.kind << " " << c.year << " " << c.month;
  EXPECT_EQ(BuildScheduleFileStem(nullptr, 64, "dir", 3, 0, 0), 0);
  char out[8] = "x";
  EXPECT_EQ(BuildScheduleFileStem(out, 0, "dir", 3, 0, 0), 0);
  EXPECT_STREQ(out, "x");  // size 0: nothing written
  EXPECT_EQ(Stem(nullptr, 3, 0, 0), InDir("", "schedule."));
}

}  // namespace
