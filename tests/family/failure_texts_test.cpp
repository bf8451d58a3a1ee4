// The failure texts: Japanese by default, English in the English mode, the file named on a
// line of its own in both.
#include <gtest/gtest.h>

#include <string>

#include "family/failure_texts.h"

namespace {

const std::string kFile = "C:\\mirt\\DOff2026.cal";

TEST(FailureTexts, JapaneseOrEnglishByTheLocaleFlag) {
  const struct {
    int localeFlag;
    std::string head;
  } cases[] = {
      // 次のファイルに書き込めませんでした:
      {0, "\x8E\x9F\x82\xCC\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xC9\x8F\x91\x82\xAB\x8D\x9E"
          "\x82\xDF\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD:"},
      {1, "The file could not be written:"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mirt::FileWriteFailureText(c.localeFlag, kFile), c.head + "\r\n" + kFile)
        << c.localeFlag;
  }
  EXPECT_EQ(mirt::HelpFailureText(1, kFile), "The help could not be opened:\r\n" + kFile);
  EXPECT_EQ(mirt::HelpFailureText(0, kFile).substr(0, 4), "\x83\x77\x83\x8B");  // ヘル
  EXPECT_NE(mirt::FileBusyText(1).find("try again"), std::string::npos);
  EXPECT_NE(mirt::FileBusyText(0), mirt::FileBusyText(1));
}

}  // namespace
