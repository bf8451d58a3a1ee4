// The family's string tables: every Japanese text has an English twin (but the calendar's
// locale string, which is no text), the twins keep the fields of their formats in order,
// and LoadText reads each language's own table whatever the system's language.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <regex>
#include <string>

#include "family/win32/family_text.h"
#include "resources/resource_ids.h"
#include "resources/text_ids.h"

namespace {

// Every text of one language's table, by id, read from the blocks themselves.
std::map<int, std::wstring> Table(WORD language) {
  std::map<int, std::wstring> texts;
  HMODULE module = GetModuleHandleW(nullptr);
  for (int block = 1; block <= 4096; ++block) {
    HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(block), language);
    if (found == nullptr) continue;
    const auto* p = static_cast<const WCHAR*>(LockResource(LoadResource(module, found)));
    for (int i = 0; i < 16; ++i) {
      if (*p != 0) texts[(block - 1) * 16 + i] = std::wstring(p + 1, *p);
      p += 1 + *p;
    }
  }
  return texts;
}

// The printf fields of a format, in order ("%ls%d%d"); a "%" that starts no field (as in
// "1 to 100 %") is plain text.
std::wstring Fields(const std::wstring& format) {
  static const std::wregex field(L"%%|%[-+ #0-9.]*(?:l|h)?[dsuxXc]");
  std::wstring fields;
  for (std::wsregex_iterator i(format.begin(), format.end(), field), end; i != end; ++i)
    if (i->str() != L"%%") fields += i->str();
  return fields;
}

const std::map<int, std::wstring>& Japanese() {
  static const auto table = Table(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
  return table;
}
const std::map<int, std::wstring>& English() {
  static const auto table = Table(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  return table;
}

TEST(TextTwins, EveryJapaneseTextHasAnEnglishTwinWithTheSameFields) {
  ASSERT_GT(Japanese().size(), 200u);
  for (const auto& [id, japanese] : Japanese()) {
    if (id == IDS_LOCALE) continue;
    SCOPED_TRACE(id);
    const auto twin = English().find(id);
    ASSERT_NE(twin, English().end());
    EXPECT_EQ(Fields(twin->second), Fields(japanese));
  }
  for (const auto& [id, english] : English()) EXPECT_EQ(Japanese().count(id), 1u) << id;
}

// Our Japanese texts end sentences with 。 and part them with 、, and write kana full
// width; the calendar's fixed texts (921 to 934, the customiser's titles) keep their bytes,
// and the customiser's names of the day menu's entries write them as the menu does.
TEST(TextTwins, OurJapaneseTextsUseJapanesePunctuationAndFullWidthKana) {
  const std::wregex westernStop(L"[\u3000-\u9FFF\uFF00-\uFFEF)）」]\\.(?!\\.)");
  const std::wregex halfWidthKana(L"[\uFF61-\uFF9F]");
  for (const auto& [id, japanese] : Japanese()) {
    if ((id >= IDS_MONTH_SUBMENU && id <= IDS_LOCALE) || id == IDS_SHEET_CALENDAR ||
        id == IDS_SHEET_LIST || japanese.find(L'|') != std::wstring::npos)
      continue;
    SCOPED_TRACE(id);
    EXPECT_EQ(japanese.find(L','), std::wstring::npos);
    EXPECT_FALSE(std::regex_search(japanese, westernStop));
    if (id != IDS_CUST_MENU_MONTHLY_LATER && id != IDS_CUST_MENU_MONTHLY_EARLIER)
      EXPECT_FALSE(std::regex_search(japanese, halfWidthKana));
  }
}

TEST(TextTwins, LoadTextTakesTheTableOfTheFlag) {
  struct Case {
    int id;
    int localeFlag;
    const wchar_t* text;
  } cases[] = {
      {IDS_NO_HOLIDAY_FILE, 0, L"HOLIDAY.DAT が見つかりません."},
      {IDS_NO_HOLIDAY_FILE, 1, L"HOLIDAY.DAT was not found."},
      {IDS_SHEET_LIST, 0, L"ｵﾌﾟｼｮﾝ(一覧)"},
      {IDS_SHEET_LIST, 2, L"Options (List)"},  // any nonzero flag is English
      {IDS_LOCALE, 1, L"0"},                   // no twin: the Japanese text
      {9999, 0, L""},                          // no such text
  };
  for (const Case& c : cases)
    EXPECT_EQ(mirt::LoadText(c.id, c.localeFlag), c.text) << c.id << " " << c.localeFlag;
  EXPECT_EQ(mirt::FormatText(IDS_CUST_OUT_OF_RANGE, L"x", 1, 9), L"「x」は 1 から 9 までの数にしてください。");
}

}  // namespace

INT_PTR CALLBACK NeverCalled(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A program without the dialog gets the failure result and no window.
TEST(TextTwins, RunFamilyDialogWithoutTheTemplateFails) {
  for (int localeFlag : {0, 1}) {
    EXPECT_EQ(mirt::RunFamilyDialog(nullptr, L"NOSUCHDLG", localeFlag, NeverCalled), -1);
  }
}
