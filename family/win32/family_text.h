// The family's texts: the string table of resources/texts.rc in the language of the
// running family (localeFlag 0 Japanese, any other English), as wide text for the screen;
// the calendar's menus and dialogs by the same rule.
#ifndef MIRT_FAMILY_WIN32_FAMILY_TEXT_H
#define MIRT_FAMILY_WIN32_FAMILY_TEXT_H

#include <windows.h>

#include <string>
#include <vector>

namespace mirt {

// The language the process shows its texts in, from the Mirt section's localeFlag; every
// program sets it once it knows the flag (until then Japanese).
void SetTextLocale(int localeFlag);
int TextLocale();

// The face the program itself was built with, as the calendar reads it: its text 934, "0"
// Japanese (0), anything else English (1). The flag of a program that no running calendar
// tells one.
int OwnLocaleFlag();

// Text `id` of the program's string table in the language of `localeFlag`; a text the
// English table lacks is the Japanese one, an unknown id is empty.
std::wstring LoadText(int id, int localeFlag);
// In the process's language.
std::wstring LoadText(int id);
// Several, in the process's language (the entries of a list).
std::vector<std::wstring> LoadTexts(const std::vector<int>& ids);

// The menu and the dialog template of that name in the language of `localeFlag` (the
// Japanese ones when there is no English twin); null when the program has none.
HMENU LoadFamilyMenu(const wchar_t* name, int localeFlag);
const DLGTEMPLATE* FamilyDialog(const wchar_t* name, int localeFlag);
// Runs the program's dialog of that name modally, in the language of `localeFlag`, with
// `procedure` and `param` (its WM_INITDIALOG lParam); the dialog's result, -1 when the
// program has no such dialog.
INT_PTR RunFamilyDialog(HWND owner, const wchar_t* name, int localeFlag, DLGPROC procedure,
                        LPARAM param = 0);

// Text `id` with its printf-style fields (%ls, %d ...) filled in; at most 1023 characters.
std::wstring FormatText(int id, ...);
// The same in the language of `localeFlag`.
std::wstring FormatTextIn(int localeFlag, int id, ...);

}  // namespace mirt

#endif
