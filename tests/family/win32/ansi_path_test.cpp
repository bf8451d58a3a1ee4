// The program's path in the ANSI code page: the long path where the code page writes every
// character, else its short form where that one is written cleanly, else refused; and the
// texts that tell a refused folder and a program that did not start. Run under 1252 and 932.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "family/folder_texts.h"
#include "family/win32/ansi_path.h"
#include "family/win32/tell_user.h"
#include "family/win32/folder_refusal.h"
#include "family/win32/wide_text.h"

using namespace mirt;

namespace {

const std::wstring kAscii = L"C:\\Mirt 95\\Mirt.exe";
const std::wstring kJapanese = L"C:\\\x30DE\x30A4 \x30D7\x30ED\x30B0\x30E9\x30E0\\Mirt.exe";  // マイ プログラム
const std::wstring kKorean = L"C:\\\xD504\xB85C\xADF8\xB7A8\\Mirt.exe";                      // 프로그램
const std::wstring kWestern = L"C:\\Caf\xE9\\Mirt.exe";                                      // Café
const std::wstring kFullWidth = L"C:\\\xFF21\\Mirt.exe";  // Ａ, which 1252 would write as 'A'
const std::wstring kShort = L"C:\\PROGRA~1\\Mirt.exe";

std::wstring ShortForm(const std::wstring&) { return kShort; }
std::wstring NoShortForm(const std::wstring&) { return L""; }
std::wstring SameForm(const std::wstring& path) { return path; }

bool Is932() { return GetACP() == 932; }

TEST(AnsiPath, TheLongPathWhereTheCodePageWritesItElseTheShortForm) {
  struct Case {
    const std::wstring* path;
    bool longWritable;  // in this run's code page
  };
  const Case cases[] = {{&kAscii, true},           {&kJapanese, Is932()},
                        {&kKorean, false},         {&kWestern, !Is932()},
                        {&kFullWidth, Is932()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SjisFromWide(*c.path));
    const AnsiPath withShort = AnsiPathOf(*c.path, ShortForm);
    ASSERT_TRUE(withShort.usable);
    EXPECT_EQ(withShort.wide, *c.path);
    std::string expected;
    ASSERT_TRUE(AnsiFromWide(c.longWritable ? *c.path : kShort, expected));
    EXPECT_EQ(withShort.ansi, expected);
    // Without a short form, or with one as unwritable as the long path, it is refused.
    EXPECT_EQ(AnsiPathOf(*c.path, NoShortForm).usable, c.longWritable);
    EXPECT_EQ(AnsiPathOf(*c.path, SameForm).usable, c.longWritable);
  }
}

TEST(AnsiPath, StrictConversionRefusesLookAlikesAndKeepsWhatItWrites) {
  std::string ansi = "kept";
  EXPECT_FALSE(AnsiFromWide(kKorean, ansi));
  EXPECT_EQ(ansi, "kept");
  ASSERT_TRUE(AnsiFromWide(kAscii, ansi));
  EXPECT_EQ(ansi, "C:\\Mirt 95\\Mirt.exe");
  EXPECT_EQ(WideFromAnsi(ansi), kAscii);
  EXPECT_EQ(FolderOf(kKorean), L"C:\\\xD504\xB85C\xADF8\xB7A8");
}

TEST(AnsiPath, TheRunningProgramsPathIsItsOwn) {
  wchar_t own[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH);
  const AnsiPath path = ModulePathInAnsi();
  ASSERT_TRUE(path.usable);
  EXPECT_EQ(path.wide, std::wstring(own, length));
  EXPECT_EQ(GetFileAttributesA(path.ansi.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST(AnsiPath, TheTextsNameTheFolderOrProgramAndSayWhy) {
  const std::wstring folder = FolderOf(kKorean);
  for (int localeFlag : {0, 1}) {
    const std::wstring typed = UnwritableFolderText(localeFlag, folder, false);
    const std::wstring atStart = UnwritableFolderText(localeFlag, folder, true);
    EXPECT_EQ(typed, WideFromSjis(UnwritableFolderHeading(localeFlag)) + L"\r\n" + folder + L"\r\n" +
                         WideFromSjis(UnwritableFolderReason(localeFlag)));
    EXPECT_EQ(atStart, typed + L"\r\n" + WideFromSjis(UnwritableFolderAtStart(localeFlag)));
    const std::wstring failed =
        SiblingStartFailureText(localeFlag, "C:\\Mirt 95\\Pelk.EXE", ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(failed, WideFromSjis(SiblingStartFailureHeading(localeFlag)) +
                          L"\r\nC:\\Mirt 95\\Pelk.EXE\r\n" + SystemErrorText(ERROR_FILE_NOT_FOUND));
  }
  EXPECT_EQ(UnwritableFolderHeading(1), "This folder name cannot be used:");
  // このフォルダの名前は使えません:
  EXPECT_EQ(WideFromSjis(UnwritableFolderHeading(0)),
            L"\x3053\x306E\x30D5\x30A9\x30EB\x30C0\x306E\x540D\x524D\x306F\x4F7F\x3048\x307E\x305B\x3093:");
  EXPECT_NE(UnwritableFolderReason(0), UnwritableFolderReason(1));
}

}  // namespace
