// Building entry lines and adding list lines.
#include "list/entry_line.h"

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"

namespace mirt {

// Turns a line as read into a list line: the line end goes, tabs become blanks, the suffix is
// joined on, and the result is cut to kMaxListLine. AddEntryLine runs these steps and ends in
// AddListLine, which appends an empty source with each text, so lines and sources stay in step.
void AddListLine(ListContent& content, std::string_view text) {
  if (text.size() > kMaxListLine) text = text.substr(0, SjisPrefixLength(text, kMaxListLine));
  content.lines.emplace_back(text);
  content.sources.emplace_back();
}

std::string_view WithoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\n') {
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  return line;
}

std::string ExpandTabs(std::string_view text, std::size_t maxBytes) {
  constexpr int kTabStop = 8;
  std::string out;
  int column = 0;  // modulo 8
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\t') {
      // A tab fills up to the next stop: at column 3 it gives 5 blanks, at column 0 a full 8.
      const int spaces = kTabStop - column;
      for (int k = 0; k < spaces && out.size() < maxBytes; ++k) out += ' ';
      if (out.size() >= maxBytes) break;
      column = 0;
      ++i;
    } else if (IsSjisLeadByte(c) && i + 1 < text.size()) {
      if (out.size() + 2 > maxBytes) break;
      out.append(text.substr(i, 2));
      column = (column + 2) % kTabStop;
      i += 2;
    } else {
      // A lead byte that ends the text has no partner and is taken as a single byte here.
      if (out.size() + 1 > maxBytes) break;
      out += static_cast<char>(c);
      column = (column + 1) % kTabStop;
      ++i;
    }
  }
  return out;
}

std::string EntrySuffix(EntryKind kind, int nominalDay) {
  switch (kind) {
    case ENTRY_YEARLY: return Sjis(u8"(毎年)").c_str();
    case ENTRY_MONTHLY: return Sjis(u8"(毎月)").c_str();
    case ENTRY_WEEKLY: return Sjis(u8"(毎週)").c_str();
    case ENTRY_MOVED_MONTHLY:  // (毎月%d日)
      return Sjis(u8"(毎月").c_str() + std::to_string(nominalDay) + Sjis(u8"日)").c_str();
    case ENTRY_ONE_OFF: break;
  }
  return {};
}

void AddEntryLine(ListContent& content, std::string_view line, EntryKind kind, int nominalDay) {
  // The limit applies before the suffix is added, so AddListLine may cut the suffix off a full
  // line.
  std::string text = ExpandTabs(WithoutLineEnd(line), kMaxListLine);
  text += EntrySuffix(kind, nominalDay);
  AddListLine(content, text);
}

}  // namespace mirt
