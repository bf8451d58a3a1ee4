// Building entry lines and adding list lines.
#include "list/entry_line.h"

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"

namespace mirt {

// Adds lines to the list content, pushing an empty source with each line so that lines and sources
// keep the same indexes; callers fill in the source through sources.back().
void AddListLine(ListContent& content, std::string_view text) {
  if (text.size() > kMaxListLine) text = text.substr(0, SjisPrefixLength(text, kMaxListLine));
  content.lines.emplace_back(text);
  content.sources.emplace_back();
}

std::string_view WithoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\n') {
    // Takes off one line end at most; a CR without a LF stays.
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  return line;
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
  std::string text = ExpandTabs(WithoutLineEnd(line), kMaxListLine);
  // The suffix is added before AddListLine cuts the text, so a very long entry can lose it.
  text += EntrySuffix(kind, nominalDay);
  AddListLine(content, text);
}

}  // namespace mirt
