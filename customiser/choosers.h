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
bool ChooseFile(HWND owner, const std::wstring& filter, std::wstring& file);
// The filter of an open-file dialog from a text whose '|' separate its parts (the string
// table cannot hold the NULs between them).
std::wstring FileFilter(int textId);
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
