// mirtcal's output sink: the bytes and numbers as the commands write them, into a string and
// through a C stream, and a failed write that the sink reports.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "mirtcal/text_sink.h"

namespace {

TEST(MirtcalTextSink, WritesBytesAndDecimalNumbersAsTheyAre) {
  std::string text;
  mirtcal::TextSink out(text);
  const std::string utf8 = "\xE5\x85\x83\xE6\x97\xA5\r\n";  // 元日, CR LF kept
  out << "a" << std::string_view("b\0c", 3) << 'd' << std::string("e") << utf8 << 0 << ' ' << -1
      << ' ' << INT_MIN << ' ' << INT_MAX << ' ' << LLONG_MIN << ' ' << ULLONG_MAX << ' ' << 42u
      << ' ' << -7L << ' ' << 8UL << '\n';
  out.flush();
  EXPECT_TRUE(static_cast<bool>(out));
  EXPECT_EQ(text, std::string("ab\0cde", 6) + utf8 + "0 -1 -2147483648 2147483647 "
                  "-9223372036854775808 18446744073709551615 42 -7 8\n");
}

TEST(MirtcalTextSink, ThroughAFileTheSameBytesAndAFailedWriteIsReported) {
  const std::string path = testing::TempDir() + "mirtcal_text_sink.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  {
    mirtcal::TextSink out(file);
    out << "line " << 12 << "\r\n" << std::string(100000, 'x');
    out.flush();
    EXPECT_TRUE(static_cast<bool>(out));
  }
  std::fclose(file);
  file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::string back(200000, '\0');
  back.resize(std::fread(back.data(), 1, back.size(), file));
  EXPECT_EQ(back, "line 12\r\n" + std::string(100000, 'x'));

  // The same file open for reading only: every write fails and the sink says so.
  mirtcal::TextSink readOnly(file);
  EXPECT_TRUE(static_cast<bool>(readOnly));
  readOnly << "lost";
  readOnly.flush();
  EXPECT_FALSE(static_cast<bool>(readOnly));
  std::fclose(file);
  std::remove(path.c_str());
}

}  // namespace
