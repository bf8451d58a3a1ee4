// The system's choosers (folder, file, colour, font), looked up at their first use so the
// customiser starts without loading the shell and common-dialog libraries.
#ifndef MIRT_CUSTOMISER_CHOOSERS_H
#define MIRT_CUSTOMISER_CHOOSERS_H

#include <windows.h>

#include <string>

namespace mirt {

// Each returns false when the user cancels (or the chooser is missing); the value is
// changed only on true.
bool ChooseFolder(HWND owner, const std::wstring& title, std::wstring& folder);
// A file to be written, which may exist already (the family rewrites it): true with its
// name in `file`, which also gives the name the dialog starts from.
bool ChooseFileToWrite(HWND owner, const std::wstring& filter, const wchar_t* extension,
                       std::wstring& file);
// An existing file; `filter` is a string table's text with '|' between its parts.
bool ChooseFile(HWND owner, const std::wstring& filter, std::wstring& file);
bool ChooseColorValue(HWND owner, int& colorref);
// Face, height, width and the four styles.
struct FontChoice {
  std::wstring face;
  int height = 0, width = 0;
  bool bold = false, italic = false, underline = false, strikeOut = false;
};
bool ChooseFontValue(HWND owner, FontChoice& font);

}  // namespace mirt

#endif
