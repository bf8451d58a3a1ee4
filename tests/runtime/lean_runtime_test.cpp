// The shipped programs' formatting and static guards, as the programs get them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

struct Narrow {
  std::size_t size;
  const char* expected;  // what the buffer holds
  int returned;
};

TEST(LeanRuntime, SnprintfGivesC99Results) {
  // The formats the programs use, cut at every kind of size.
  const Narrow cases[] = {{32, "sch2026c.cal", 12}, {13, "sch2026c.cal", 12},
                          {12, "sch2026c.ca", 12},  {1, "", 12}};
  for (const Narrow& c : cases) {
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(std::snprintf(buffer, c.size, "sch%04d%c.cal", 2026, 'c'), c.returned) << c.size;
    EXPECT_STREQ(buffer, c.expected) << c.size;
  }
  EXPECT_EQ(std::snprintf(nullptr, 0, "%08d %ld|%2d|%s|%04X", -5, 70000L, 7, "ab", 0xFF0Cu), 25);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%08d %ld|%2d|%s|%04X", -5, 70000L, 7, "ab", 0xFF0Cu);
  EXPECT_STREQ(buffer, "-0000005 70000| 7|ab|FF0C");
}

TEST(LeanRuntime, SwprintfTakesWideAndNarrowStrings) {
  wchar_t buffer[64];
  EXPECT_EQ(std::swprintf(buffer, 64, L"%ls: %hs #%02X%02X%02X %d", L"\u65e5\u4ed8", "x", 1, 0xAB,
                          255, 42),
            16);
  EXPECT_STREQ(buffer, L"\u65e5\u4ed8: x #01ABFF 42");
  // Cut as snprintf cuts (the toolchain's own swprintf does the same): the whole length.
  wchar_t small[4];
  EXPECT_EQ(std::swprintf(small, 4, L"%ls", L"abcdef"), 6);
  EXPECT_STREQ(small, L"abc");
}

int made = 0;
int MakeOnce() { return ++made; }

DWORD WINAPI ReadStatic(LPVOID out) {
  static const int value = MakeOnce();
  *static_cast<int*>(out) = value;
  return 0;
}

TEST(LeanRuntime, AStaticIsMadeOnceAcrossThreads) {
  int seen[8] = {};
  HANDLE threads[8];
  for (int i = 0; i < 8; ++i) threads[i] = CreateThread(nullptr, 0, ReadStatic, &seen[i], 0, nullptr);
  WaitForMultipleObjects(8, threads, TRUE, INFINITE);
  for (HANDLE t : threads) CloseHandle(t);
  EXPECT_EQ(made, 1);
  for (int v : seen) EXPECT_EQ(v, 1);
}

}  // namespace
