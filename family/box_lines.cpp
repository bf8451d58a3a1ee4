// Breaking a box's long runs at their path separators.
#include "family/box_lines.h"

namespace mirt {
namespace {

bool Blank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\x3000'; }
bool Separator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Half-width characters a character takes: two for the CJK and full-width ranges, apart
// from the half-width katakana.
std::size_t Cells(wchar_t c) {
  if (c >= 0xFF61 && c <= 0xFF9F) return 1;
  return c >= 0x2E80 ? 2 : 1;
}

}  // namespace

std::wstring BreakLongRuns(const std::wstring& text, std::size_t width) {
  if (width == 0) return text;
  std::wstring out;
  out.reserve(text.size() + text.size() / width * 2);
  std::size_t i = 0;
  while (i < text.size()) {
    if (Blank(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    bool path = false;
    for (; end < text.size() && !Blank(text[end]); ++end) path = path || Separator(text[end]);
    // A path, text[i, end), in lines of at most `width`; a sentence the system wraps itself.
    while (path) {
      // fit: the characters from i that take at most `width` cells (one at least).
      std::size_t fit = i, cells = 0;
      while (fit < end && (fit == i || cells + Cells(text[fit]) <= width)) cells += Cells(text[fit++]);
      if (fit == end) break;
      std::size_t cut = fit;
      for (std::size_t k = fit; k > i + 1; --k) {
        if (Separator(text[k - 1])) {
          cut = k;
          break;
        }
      }
      out.append(text, i, cut - i);
      out += L"\r\n";
      i = cut;
    }
    out.append(text, i, end - i);
    i = end;
  }
  return out;
}

}  // namespace mirt
