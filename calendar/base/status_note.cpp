// The note kept for the status bar and the bar's text with it.
#include "calendar/base/status_note.h"

#include <utility>

#include "family/win32/wide_text.h"

namespace mirt {

namespace {

std::wstring& Note() {
  static std::wstring note;
  return note;
}

}  // namespace

void SetStatusNote(std::wstring note) { Note() = std::move(note); }

const std::wstring& StatusNote() { return Note(); }

std::wstring StatusBarText(const char* statusSjis) {
  std::wstring text = WideFromSjis(statusSjis);
  if (!Note().empty()) text += L"  " + Note();
  return text;
}

}  // namespace mirt
