// Byte-keeping ini edits: only the given keys change, every other byte stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "options/ini_edit.h"

using namespace mirt;
namespace fs = std::filesystem;

namespace {

// One row of the table: the text before, the edits applied to it in a single call, and the exact
// bytes that must come out. The name serves to identify the row when it fails.
struct EditCase {
  const char* name;
  std::string before;
  std::vector<IniEdit> edits;
  std::string after;
};

// The rows also fix where a new key lands. In "[env]\r\ncdt=2" with the edits cdt=0 and midi=0,
// the first edit replaces the 2. The second finds no midi, so the unfinished last line gets a CRLF
// and midi=0 follows it with a CRLF of its own.
TEST(IniEditTest, ChangesOnlyTheGivenKeys) {
  const EditCase cases[] = {
      {"value replaced, CRLF and comment kept",
       "; mine\r\n[style]\r\nsiz=1\r\nsps=0\r\n[pos]\r\nleft=10\r\n",
       {{"style", "sps", "1"}},
       "; mine\r\n[style]\r\nsiz=1\r\nsps=1\r\n[pos]\r\nleft=10\r\n"},
      {"names compared without case, spacing before the value kept",
       "[Style]\nSPS = 0   \nx=1\n",
       {{"style", "sps", "1"}},
       "[Style]\nSPS = 1\nx=1\n"},
      {"missing key goes after the section's last line, before blank lines",
       "[style]\r\nsiz=1\r\n\r\n[env]\r\ncdt=1\r\n",
       {{"style", "sps", "1"}},
       "[style]\r\nsiz=1\r\nsps=1\r\n\r\n[env]\r\ncdt=1\r\n"},
      {"missing section appended with the file's LF line end",
       "[style]\nsiz=1",
       {{"menu", "sch3", "0"}},
       "[style]\nsiz=1\n[menu]\nsch3=0\n"},
      {"empty file gets CRLF",
       "",
       {{"colorf", "Date", "00000000 00000255 16711680 16711935 00000255"}},
       "[colorf]\r\nDate=00000000 00000255 16711680 16711935 00000255\r\n"},
      {"key in the last line without a line end",
       "[env]\r\ncdt=2",
       {{"env", "cdt", "0"}, {"env", "midi", "0"}},
       "[env]\r\ncdt=0\r\nmidi=0\r\n"},
      {"the first of two equal keys changes, as the reader takes the first",
       "[a]\r\nk=1\r\nk=2\r\n",
       {{"a", "k", "3"}},
       "[a]\r\nk=3\r\nk=2\r\n"},
      {"Shift-JIS value bytes written as given",
       "[dir]\r\nname=x\r\n",
       {{"dir", "name", "\x83\x81\x83\x82(&E)"}},
       "[dir]\r\nname=\x83\x81\x83\x82(&E)\r\n"},
      {"CR-only line ends kept and used",
       "[style]\rsiz=1\r",
       {{"style", "siz", "0"}, {"style", "sps", "1"}},
       "[style]\rsiz=0\rsps=1\r"},
      {"only the first of two same-named sections counts, as the reader takes it",
       "[env]\r\ncdt=1\r\n[pos]\r\nleft=1\r\n[env]\r\nmidi=1\r\n",
       {{"env", "midi", "0"}},
       "[env]\r\ncdt=1\r\nmidi=0\r\n[pos]\r\nleft=1\r\n[env]\r\nmidi=1\r\n"},
      {"a name without '=' is the key the reader finds",
       "[menu]\r\n  sch3\r\nsch3=1\r\n",
       {{"menu", "sch3", "0"}},
       "[menu]\r\n  sch3=0\r\nsch3=1\r\n"},
      {"blanks and the end-of-file mark around names",
       "[ style ]\r\n\x1A sps\t= 0\r\n",
       {{"style", "sps", "1"}},
       "[ style ]\r\n\x1A sps\t= 1\r\n"},
      {"a key of the same name in another section is left alone",
       "[font1]\r\ny=10\r\n[font2]\r\ny=12\r\n",
       {{"font2", "y", "14"}},
       "[font1]\r\ny=10\r\n[font2]\r\ny=14\r\n"},
  };
  // The texts are compared whole, so a changed line end or a lost blank fails a row just as a
  // wrong value does. A failed row does not stop the ones after it.
  for (const EditCase& c : cases) EXPECT_EQ(ApplyIniEdits(c.before, c.edits), c.after) << c.name;
}

// Binary mode matters on Windows, where text mode would turn CRLF into LF and hide a wrong line
// end. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(IniEditTest, WritesOnlyWhenSomethingChanges) {
  const fs::path dir = fs::temp_directory_path() / "mirt-ini-edit-test";
  // A folder left by an interrupted run would otherwise bring its old files into this one.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "Mirt.ini";
  const std::string text = "[style]\r\nsps=1\r\n";
  // The unnamed stream closes at the end of this statement, so the bytes are on file before the
  // next line takes the time stamp.
  std::ofstream(file, std::ios::binary) << text;
  const auto stamp = fs::last_write_time(file);

  // The key already holds 1, so the edit asks for nothing new. An empty list of edits must give
  // the same answer.
  EXPECT_EQ(WriteIniEdits(file.string(), {{"style", "sps", "1"}}), IniWriteResult::Unchanged);
  EXPECT_EQ(WriteIniEdits(file.string(), {}), IniWriteResult::Unchanged);
  // Equal content alone would not show that the write was skipped, since rewriting the same bytes
  // leaves the same text. The unchanged time stamp is the sign of it.
  EXPECT_EQ(fs::last_write_time(file), stamp);
  EXPECT_EQ(ReadAll(file), text);

  EXPECT_EQ(WriteIniEdits(file.string(), {{"style", "sps", "0"}}), IniWriteResult::Written);
  EXPECT_EQ(ReadAll(file), "[style]\r\nsps=0\r\n");
  // A successful write must leave no file of this name beside the real one.
  EXPECT_FALSE(fs::exists(dir / "Mirt.ini.new"));

  // A file that did not exist is made.
  EXPECT_EQ(WriteIniEdits((dir / "Quib.ini").string(), {{"ovl", "pred", "2"}}),
            IniWriteResult::Written);
  // With no earlier text to take a line end from, the new file gets CRLF, like the empty text in
  // the table above.
  EXPECT_EQ(ReadAll(dir / "Quib.ini"), "[ovl]\r\npred=2\r\n");

  // A folder that does not exist: nothing is written, the failure is told.
  EXPECT_EQ(WriteIniEdits((dir / "none" / "Mirt.ini").string(), {{"a", "b", "c"}}),
            IniWriteResult::Failed);
  fs::remove_all(dir);
}

}  // namespace
