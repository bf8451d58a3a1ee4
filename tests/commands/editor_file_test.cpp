// The file the editor command opens, for each "opt" choice.
#include <gtest/gtest.h>

#include <cstring>

#include "commands/editor_file.h"
#include "engine/base/paths.h"

namespace mirt {
namespace {

// Month 12 becomes the single character c and 11 becomes b. Choice 1 leaves the year out of the
// name. Choice 2 writes the year less 1900, so 1997 gives 97 but 2001 gives 101 and a name one
// character longer.
TEST(EditorFile, NamesTheFileOfEachChoice) {
  PathSection path{};
  std::strcpy(path.scheduleDir, "sch dir");
  std::strcpy(path.birthdayDir, "bir dir");
  std::strcpy(path.diaryDir, "nik dir");
  struct Case {
    int choice, year, month, day;
    const char* dir;
    const char* name;
  } cases[] = {
      {0, 1997, 5, 3, "sch dir", "sch19975.cal"},
      {0, 1997, 12, 3, "sch dir", "sch1997c.cal"},
      {1, 1997, 11, 3, "bir dir", "birthdab.cal"},
      {1, 1997, 9, 3, "bir dir", "birthda9.cal"},
      {2, 1997, 5, 3, "nik dir", "ni970503.day"},
      {2, 2001, 5, 3, "nik dir", "ni1010503.day"},
      {3, 1997, 5, 3, "nik dir", "19970503.JNL"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditorFileName(path, c.choice, c.year, c.month, c.day), JoinPath(c.dir, c.name));
  }
}

TEST(EditorFile, OtherChoicesNameNothing) {
  PathSection path{};
  // -1 and 4 are the neighbours of the valid choices 0 to 3; an empty name means there is no file.
  for (int choice : {-1, 4, 1000}) EXPECT_EQ(EditorFileName(path, choice, 1997, 5, 3), "");
}

}  // namespace
}  // namespace mirt
