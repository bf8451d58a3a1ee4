// Texts of the string table by language: the block of sixteen strings that holds the id,
// looked up in the language's own table, so that the system's choice of language (by the
// user's settings) never decides which one shows.
#include "family/win32/family_text.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <optional>

#include "resources/resource_ids.h"

namespace mirt {
namespace {

int g_textLocale = 0;

constexpr WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
constexpr WORD kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// A string block is sixteen counted strings (a length word, then that many characters);
// an id without a text has length 0.
std::optional<std::wstring> FromTable(int id, WORD language) {
  if (id < 0 || id > 0xFFFF) return std::nullopt;
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC block = FindResourceExW(module, MAKEINTRESOURCEW(6),  // RT_STRING
                                MAKEINTRESOURCEW((static_cast<unsigned>(id) >> 4) + 1), language);
  if (block == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(module, block);
  const auto* p = static_cast<const WCHAR*>(loaded ? LockResource(loaded) : nullptr);
  if (p == nullptr) return std::nullopt;
  const WCHAR* end = p + SizeofResource(module, block) / sizeof(WCHAR);
  for (int i = 0; i < (id & 15); ++i) {
    if (p >= end) return std::nullopt;
    p += 1 + *p;
  }
  if (p >= end || *p == 0 || p + 1 + *p > end) return std::nullopt;
  return std::wstring(p + 1, *p);
}

// The resource of that type and name in the language of the flag, else the Japanese one.
const void* LockedResource(const wchar_t* type, const wchar_t* name, int localeFlag) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = localeFlag != 0 ? FindResourceExW(module, type, name, kEnglish) : nullptr;
  if (found == nullptr) found = FindResourceExW(module, type, name, kJapanese);
  if (found == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(module, found);
  return loaded != nullptr ? LockResource(loaded) : nullptr;
}

}  // namespace

HMENU LoadFamilyMenu(const wchar_t* name, int localeFlag) {
  const void* menu = LockedResource(MAKEINTRESOURCEW(4), name, localeFlag);  // RT_MENU
  return menu != nullptr ? LoadMenuIndirectW(menu) : nullptr;
}

const DLGTEMPLATE* FamilyDialog(const wchar_t* name, int localeFlag) {
  return static_cast<const DLGTEMPLATE*>(
      LockedResource(MAKEINTRESOURCEW(5), name, localeFlag));  // RT_DIALOG
}

INT_PTR RunFamilyDialog(HWND owner, const wchar_t* name, int localeFlag, DLGPROC procedure,
                        LPARAM param) {
  const DLGTEMPLATE* dialog = FamilyDialog(name, localeFlag);
  if (dialog == nullptr) return -1;
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog, owner, procedure, param);
}

void SetTextLocale(int localeFlag) { g_textLocale = localeFlag; }
int TextLocale() { return g_textLocale; }

int OwnLocaleFlag() {
  const std::optional<std::wstring> face = FromTable(IDS_LOCALE, kJapanese);
  return face.has_value() && face->substr(0, 1) == L"0" ? 0 : 1;
}

std::wstring LoadText(int id, int localeFlag) {
  if (localeFlag != 0)
    if (auto english = FromTable(id, kEnglish)) return *english;
  return FromTable(id, kJapanese).value_or(std::wstring());
}

std::wstring LoadText(int id) { return LoadText(id, g_textLocale); }

std::vector<std::wstring> LoadTexts(const std::vector<int>& ids) {
  std::vector<std::wstring> texts;
  for (int id : ids) texts.push_back(LoadText(id));
  return texts;
}

namespace {

std::wstring Filled(const std::wstring& format, va_list fields) {
  wchar_t text[1024];
  // The length the whole text needs, which may pass the buffer: the text is cut there.
  const int length = vswprintf(text, std::size(text), format.c_str(), fields);
  if (length < 0) return format;
  return std::wstring(text, std::min(static_cast<std::size_t>(length), std::size(text) - 1));
}

}  // namespace

std::wstring FormatText(int id, ...) {
  va_list fields;
  va_start(fields, id);
  std::wstring text = Filled(LoadText(id), fields);
  va_end(fields);
  return text;
}

std::wstring FormatTextIn(int localeFlag, int id, ...) {
  va_list fields;
  va_start(fields, id);
  std::wstring text = Filled(LoadText(id, localeFlag), fields);
  va_end(fields);
  return text;
}

}  // namespace mirt
