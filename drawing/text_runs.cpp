// Texts gathered into runs of one colour and line, each run one ExtTextOutW.
#include "drawing/text_runs.h"

#include <algorithm>

namespace mirt {

MeasuredText MeasureText(HDC dc, std::wstring text, HFONT font) {
  MeasuredText m;
  m.text = std::move(text);
  m.font = font;
  HGDIOBJ selected = font != nullptr ? SelectObject(dc, font) : nullptr;
  const int n = static_cast<int>(m.text.size());
  std::vector<INT> extents(m.text.size());
  SIZE size{};
  GetTextExtentExPointW(dc, m.text.c_str(), n, 0, nullptr, extents.data(), &size);
  m.size = {size.cx, size.cy};
  m.advances.resize(m.text.size());
  for (int i = 0; i < n; ++i) m.advances[i] = extents[i] - (i > 0 ? extents[i - 1] : 0);
  if (selected != nullptr) SelectObject(dc, selected);
  return m;
}

void TextRuns::Add(int x, int y, COLORREF color, const MeasuredText& text) {
  if (!text.text.empty()) placed_.push_back({x, y, text.font, color, &text});
}

void TextRuns::Draw() {
  std::stable_sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
    if (a.font != b.font) return a.font == nullptr || (b.font != nullptr && a.font < b.font);
    if (a.color != b.color) return a.color < b.color;
    if (a.y != b.y) return a.y < b.y;
    return a.x < b.x;
  });
  HGDIOBJ selected = GetCurrentObject(dc_, OBJ_FONT);
  HGDIOBJ current = selected;
  std::wstring glyphs;
  std::vector<INT> steps;
  for (std::size_t i = 0; i < placed_.size();) {
    const Placed& first = placed_[i];
    glyphs.clear();
    steps.clear();
    int lastStart = first.x;  // where the run's latest glyph starts
    std::size_t j = i;
    for (; j < placed_.size() && placed_[j].font == first.font && placed_[j].color == first.color &&
           placed_[j].y == first.y;
         ++j) {
      const Placed& p = placed_[j];
      // The step from the previous text's last glyph to this text's first: never back, so
      // a text that would start left of where the run stands starts a run of its own.
      if (!steps.empty()) {
        if (p.x < lastStart) break;
        steps.back() = p.x - lastStart;
      }
      int start = p.x;
      for (std::size_t k = 0; k < p.text->text.size(); ++k) {
        glyphs += p.text->text[k];
        steps.push_back(p.text->advances[k]);
        lastStart = start;
        start += p.text->advances[k];
      }
    }
    HGDIOBJ font = first.font != nullptr ? first.font : selected;
    if (font != current) current = SelectObject(dc_, font) != nullptr ? font : current;
    SetTextColor(dc_, first.color);
    ExtTextOutW(dc_, first.x, first.y, 0, nullptr, glyphs.c_str(), static_cast<UINT>(glyphs.size()),
                steps.data());
    i = j;
  }
  if (current != selected) SelectObject(dc_, selected);
  placed_.clear();
}

}  // namespace mirt
