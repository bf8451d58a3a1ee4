// Words written in UTF-8 in the sources come out as the bytes code page 932 gives them.
#include "engine/base/sjis_literal.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/sjis_encode.h"

namespace {

constexpr auto kSensho = mirt::Sjis(u8"先勝");
static_assert(kSensho.size == 4);
static_assert(kSensho.bytes[4] == '\0');

TEST(SjisLiteral, GivesTheCodePageBytes) {
  struct Case {
    std::string got;
    std::string want;
  };
  const Case cases[] = {
      {mirt::Sjis(u8"先勝").c_str(), "\x90\xE6\x8F\x9F"},
      {mirt::Sjis(u8"年").c_str(), "\x94\x4E"},
      {mirt::Sjis(u8"A.D. 1").c_str(), "A.D. 1"},
      {mirt::Sjis(u8"ｵﾌﾟｼｮﾝ").c_str(), "\xB5\xCC\xDF\xBC\xAE\xDD"},
      {mirt::Sjis(u8"").c_str(), ""},
      {mirt::Sjis("振替休日").c_str(), "\x90\x55\x91\xD6\x8B\x78\x93\xFA"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Words kept in static storage serve tables of pointers.
constexpr const char* kWordTable[] = {mirt::kSjis<u8"日">, mirt::kSjis<u8"睦月">};
static_assert(mirt::kSjis<u8"睦月">.size == 4);

TEST(SjisLiteral, StoredWordsForTables) {
  EXPECT_STREQ(kWordTable[0], "\x93\xFA");
  EXPECT_STREQ(kWordTable[1], "\x96\x72\x8C\x8E");
  EXPECT_EQ(kWordTable[1], mirt::kSjis<u8"睦月">.c_str());  // one object per word
  EXPECT_EQ(mirt::kSjis<u8"〜">.view(), "\x81\x60");      // a variant, as the encoder takes it
}

TEST(SjisLiteral, AgreesWithTheRunTimeEncoder) {
  const char16_t text[] = u"大安赤口仏滅友引先負、。・ー〒①";
  std::string runtime;
  ASSERT_TRUE(mirt::SjisFromUtf16(text, runtime, nullptr, nullptr));
  EXPECT_EQ(mirt::Sjis(u8"大安赤口仏滅友引先負、。・ー〒①").view(), runtime);
}

}  // namespace
