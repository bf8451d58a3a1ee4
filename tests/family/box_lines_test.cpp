// A box's long paths broken into lines; sentences and short paths as they are.
#include <gtest/gtest.h>

#include <string>

#include "family/box_lines.h"

namespace {

TEST(BoxLines, LongPathsBreakAfterASeparatorAndNothingElseChanges) {
  const struct {
    const wchar_t* text;
    std::size_t width;
    const wchar_t* broken;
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
      {L"購読用のファイルを書き出せませんでした.書けるようになるまで,このお知らせはもう出しません:", 10,
       L"購読用のファイルを書き出せませんでした.書けるようになるまで,このお知らせはもう出しません:"},
      {L"averyveryverylongwordwithoutanyseparator", 10, L"averyveryverylongwordwithoutanyseparator"},
      {L"", 10, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(mirt::BreakLongRuns(c.text, c.width), c.broken) << c.width;
}

}  // namespace
