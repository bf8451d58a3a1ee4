// A box's long paths broken into lines; sentences and short paths as they are.
#include <gtest/gtest.h>

#include <string>

#include "family/box_lines.h"

namespace {

TEST(BoxLines, LongPathsBreakAfterASeparatorAndNothingElseChanges) {
  const struct {
    std::wstring text;
    std::size_t width;
    std::wstring broken;
  } cases[] = {
      {L"C:\\Mirt\\sch20268.cal", 48, L"C:\\Mirt\\sch20268.cal"},
      {L"C:\\aaaa\\bbbb\\cccc.cal", 12, L"C:\\aaaa\\\r\nbbbb\\\r\ncccc.cal"},
      {L"C:\\aaaa\\bbbb\\cccc.cal: Disk full. (112)", 12,
       L"C:\\aaaa\\\r\nbbbb\\\r\ncccc.cal: Disk full. (112)"},
      {L"x\r\nC:\\aaaa\\bbbb\\cccc.cal\r\nAccess denied. (5)", 12,
       L"x\r\nC:\\aaaa\\\r\nbbbb\\\r\ncccc.cal\r\nAccess denied. (5)"},
      {L"C:\\aaaaaaaaaaaaaaaaaaaa.cal", 10, L"C:\\\r\naaaaaaaaaa\r\naaaaaaaaaa\r\n.cal"},  // no separator left
      {L"/home/user/schedules/sch20268.cal", 16, L"/home/user/\r\nschedules/\r\nsch20268.cal"},
      {L"C:\\My Documents\\予定\\sch20268.cal", 10, L"C:\\My Documents\\\r\n予定\\\r\nsch20268.c\r\nal"},
      // Japanese characters take two cells, half-width katakana one
      {L"D:\\予定表の保管場所\\今年の分\\sch.cal", 12, L"D:\\\r\n予定表の保管\r\n場所\\\r\n今年の分\\\r\nsch.cal"},
      {L"D:\\ﾖﾃｲﾋｮｳﾉﾎｶﾝ\\sch.cal", 14, L"D:\\ﾖﾃｲﾋｮｳﾉﾎｶﾝ\\\r\nsch.cal"},
      {std::wstring(L"C:\\") + std::wstring(72, L'a'), 72, std::wstring(L"C:\\\r\n") + std::wstring(72, L'a')},
      {L"購読用のファイルを書き出せませんでした.書けるようになるまで,このお知らせはもう出しません:", 10,
       L"購読用のファイルを書き出せませんでした.書けるようになるまで,このお知らせはもう出しません:"},
      {L"averyveryverylongwordwithoutanyseparator", 10, L"averyveryverylongwordwithoutanyseparator"},
      {L"", 10, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(mirt::BreakLongRuns(c.text, c.width), c.broken) << c.width;
}

}  // namespace
