// The portable profile reader against the system's own: crafted files of the kinds real
// editors and old tools leave, each read through both, every answer compared byte for byte.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "engine/base/sjis_text.h"

namespace {

// One lookup put to both readers. An empty fallback is itself under test, since a missing key must
// then give an empty answer.
struct Query {
  const char* section;
  const char* key;
  const char* fallback;
  // Buffer size in bytes, terminator included: size 2 leaves room for one byte of text, size 1 for
  // none.
  int size;
};

// One file text with the lookups made on it; what only labels a failure.
struct Case {
  const char* what;
  std::string content;  // written as it stands
  std::vector<Query> queries;
};

// Lookups shared by nearly all the cases: names in the other letter case or with blanks around
// them, absent keys and sections, buffers too small for the value, and fallbacks with leading or
// trailing blanks or quotes. No size here exceeds 80, which the missing-file check relies on for
// its 81-byte buffers.
const std::vector<Query> kCommon = {
    {"s", "a", "dflt", 80},  {"s", "b", "dflt", 80},   {"S", "A", "dflt", 80},
    {"t", "c", "dflt", 80},  {"s", "c", "dflt", 80},   {"s", "missing", "dflt", 80},
    {"none", "a", "x ", 80}, {" s ", " a ", "", 80},   {"s", "a", "", 2},
    {"s", "b", "", 4},       {"s", "a", "dflt  ", 80}, {"s", "zz", "  lead", 80},
    {"s", "zz", " ", 80},    {"s", "zz", "\"q\"", 80}, {"s", "zz", "", 80},
};

std::vector<Case> Cases() {
  using namespace std::string_literals;
  // Some literals are split after \x1A because a hex escape takes every hex digit that follows:
  // "\x1A" "a" is two characters, while "\x1Aa" would be read as one escape.
  return {
      {"section twice", "[s]\r\na=1\r\n[t]\r\nc=3\r\n[s]\r\nb=2\r\na=9\r\n", kCommon},
      {"CR line ends", "[s]\ra=1\rb = two \r[t]\rc=3\r", kCommon},
      {"LF line ends", "[s]\na=1\nb=2\n\n\n[t]\nc=3", kCommon},
      {"mixed line ends", "[s]\n\ra=1\r\r\nb=2\n\r\n[t]\r\r\rc=3\r\n", kCommon},
      {"end-of-file mark", "[s]\r\na=1\x1A\r\nb=\x1A 2\r\n[t]\r\nc=3\r\n\x1A", kCommon},
      {"end-of-file mark alone", "[s]\r\na=one\r\n\x1A\x1A"s, kCommon},
      {"marks around names", "\x1A[s]\x1A\r\n\x1A" "a\x1A=\x1A" "1\x1A\r\n", kCommon},
      {"blanks", "  [s]  \r\n\ta\t=\t1\t\r\n b =  2  \r\n\v[t]\f\r\nc\v=\f3\r\n", kCommon},
      {"names with blanks", "[ s ]\r\na=1\r\n[s]\r\n a b =2\r\n", kCommon},
      {"headers", "[s]junk\r\na=1\r\n[t\r\nb=2\r\n[t]x]\r\nc=3\r\n", kCommon},
      {"header brackets", "[s]]\r\na=1\r\n[[s]\r\nb=2\r\n[s]\r\nc=3\r\n", kCommon},
      {"quotes",
       "[s]\r\na=\"quoted value\"\r\nb='x'\r\nc=\"open\r\n[t]\r\nc=\"\"\r\n", kCommon},
      {"more quotes", "[s]\r\na=\"\r\nb=\"a'\r\nc= \"in\" side\r\n", kCommon},
      {"keys without =", "[s]\r\na\r\nb=\r\n=7\r\nc = \r\n", kCommon},
      {"comments", "[s]\r\n;a=1\r\na=2;x\r\n# b=3\r\nb=4\r\n", kCommon},
      {"keys before a section", "a=0\r\n[s]\r\nb=1\r\n", kCommon},
      {"repeated key", "[s]\r\na=1\r\na=2\r\nA=3\r\n", kCommon},
      {"upper-case names", "[S]\r\nA=1\r\nb=2\r\n", kCommon},
      {"Shift-JIS text",
       "[s]\r\na=\xD2\xD3\x92\xA0(&E)\r\nb=\x93\xFA\x95\x74 \x82\xA0\r\n"
       "[t]\r\nc=c:\\\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\\x.txt\r\n",
       kCommon},
      {"long value", "[s]\r\na=" + std::string(300, 'v') + "\r\nb=" +
                         std::string(100, 'w') + "\r\n",
       {{"s", "a", "", 80}, {"s", "a", "", 261}, {"s", "b", "", 8}, {"s", "a", "", 1}}},
      {"empty file", "", kCommon},
      {"blank lines only", "\r\n\r\n \r\n", kCommon},
  };
}

// The process id in the name keeps test runs going on at the same time apart. A folder that
// already exists is simply used again.
std::string TempFolder() {
  char base[MAX_PATH];
  GetTempPathA(MAX_PATH, base);
  std::string folder = std::string(base) + "mirt-profile-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// Returns void because the ASSERT macros need it; a failed one ends this helper, not the calling
// test.
void WriteFileBytes(const std::string& path, const std::string& content) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  // Closed before the count is checked, so a failed check leaves no handle open. The file was
  // opened without sharing, so the readers could not open it until now.
  CloseHandle(file);
  ASSERT_EQ(written, content.size());
}

// The answer as bytes: the returned length and the buffer up to its terminator.
std::string Answer(int length, const char* buffer, int size) {
  // The length goes in front so that a wrong count shows even when the text agrees: 3 and "two"
  // give "3:two".
  std::string bytes = std::to_string(length) + ":";
  for (int i = 0; i < size && buffer[i] != '\0'; ++i) bytes += buffer[i];
  return bytes;
}

// Ours never splits a double-byte character where the system's cut may: when the system
// cut its answer (known from its whole answer, read with a large buffer), ours is expected
// to end at the last whole character within the same size.
std::string WholeCharacters(int length, const char* buffer, int size, const std::string& whole) {
  // The whole value and its terminator fit, so nothing was cut and the system's answer stands: 79
  // bytes fit in size 80, 80 do not.
  if (static_cast<int>(whole.size()) < size) return Answer(length, buffer, size);
  // For the bytes 93 FA 95 74 and size 4, three bytes are available; the third is only a lead
  // byte, so two are kept and the answer starts with "2:".
  const std::size_t n = mirt::SjisPrefixLength(whole, static_cast<std::size_t>(size - 1));
  return std::to_string(n) + ":" + whole.substr(0, n);
}

TEST(ProfileReader, AnswersAsTheSystemDoes) {
  const std::string folder = TempFolder();
  int index = 0;
  for (const Case& c : Cases()) {
    // A new name for every file: the system keeps recently read files cached.
    const std::string path = folder + "\\case" + std::to_string(index++) + ".ini";
    WriteFileBytes(path, c.content);
    for (const Query& q : c.queries) {
      // Filled with a byte other than zero so that a reader that leaves out the terminator gives a
      // visibly different answer.
      std::vector<char> system(static_cast<std::size_t>(q.size) + 1, '\x7F');
      std::vector<char> ours(static_cast<std::size_t>(q.size) + 1, '\x7F');
      const int systemLength = static_cast<int>(GetPrivateProfileStringA(
          q.section, q.key, q.fallback, system.data(), static_cast<DWORD>(q.size),
          path.c_str()));
      const int ourLength = mirt::FileProfileStore().ReadString(
          path.c_str(), q.section, q.key, q.fallback, ours.data(), q.size);
      // Larger than the longest value in the cases, 300 bytes, so this answer is never cut itself.
      char whole[1024] = {};
      GetPrivateProfileStringA(q.section, q.key, q.fallback, whole, sizeof whole, path.c_str());
      EXPECT_EQ(Answer(ourLength, ours.data(), q.size),
                WholeCharacters(systemLength, system.data(), q.size, whole))
          << c.what << ": [" << q.section << "] " << q.key << " default \"" << q.fallback
          << "\" size " << q.size;
    }
    DeleteFileA(path.c_str());
  }
  const std::string missing = folder + "\\no such file.ini";
  // Compared directly, without allowing for a cut: the two small-buffer lookups have empty
  // fallbacks, and the other fallbacks fit in 80 bytes.
  for (const Query& q : kCommon) {
    char system[81] = {}, ours[81] = {};
    const int systemLength = static_cast<int>(
        GetPrivateProfileStringA(q.section, q.key, q.fallback, system, q.size, missing.c_str()));
    const int ourLength = mirt::FileProfileStore().ReadString(missing.c_str(), q.section, q.key,
                                                              q.fallback, ours, q.size);
    EXPECT_EQ(Answer(ourLength, ours, q.size), Answer(systemLength, system, q.size))
        << "missing file: [" << q.section << "] " << q.key << " default \"" << q.fallback << "\"";
  }
  // Removes only an empty folder, so it comes after each case file has been deleted.
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
