// Where the lines of the last sync stand in a day block now: the same text, a line edited
// in place (the server's new text for it, or a line no event stands for between the same
// unchanged neighbours, the one keeping most of the old text, then the nearest), or gone.
// Lines that are events the last sync did not know are never taken for edits.
#ifndef MIRT_SYNC_LINE_MATCH_H
#define MIRT_SYNC_LINE_MATCH_H

#include <cstddef>
#include <string>
#include <vector>

namespace mirt::sync {

struct LineNow {
  enum Kind { kSame, kEdited, kGone } kind = kGone;
  std::size_t index = 0;  // in the block as read (kSame, kEdited)
  std::string text;       // the text there now
};

struct LastLine {
  std::string text;                 // as the last sync left it
  int position = -1;                // where it stood then, -1 unknown
  std::vector<std::string> server;  // the event's texts for this block on the server now
};

struct BlockMatch {
  std::vector<LineNow> last;         // per line of the last sync
  std::vector<std::size_t> unknown;  // lines no event stands for (empty ones left out)
};

// `arrived`: texts of the server's events in this block that the last sync did not know.
BlockMatch MatchBlock(const std::vector<std::string>& lines, const std::vector<LastLine>& last,
                      const std::vector<std::string>& arrived);

}  // namespace mirt::sync

#endif
