// Reading the time an entry starts with.
#include "schedule/entry_time.h"

namespace mirt {
namespace {

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  std::size_t at() const { return at_; }
  void Reset(std::size_t at) { at_ = at; }

  // A digit in ASCII or full-width (Shift-JIS 82 4F..82 58).
  bool Digit(int& value) {
    if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      value = text_[at_++] - '0';
      return true;
    }
    if (Pair(0x82) && Byte(at_ + 1) >= 0x4F && Byte(at_ + 1) <= 0x58) {
      value = Byte(at_ + 1) - 0x4F;
      at_ += 2;
      return true;
    }
    return false;
  }
  bool PeekDigit() {
    const std::size_t keep = at_;
    int v = 0;
    const bool digit = Digit(v);
    at_ = keep;
    return digit;
  }
  // ':' or the full-width '：' (81 46).
  bool Colon() { return Take(':') || TakePair(0x81, 0x46); }
  // '~', '-', '〜' (81 60, also the full-width tilde's bytes), '－' (81 7C).
  bool RangeMark() { return Take('~') || Take('-') || TakePair(0x81, 0x60) || TakePair(0x81, 0x7C); }
  // Blanks: ASCII spaces and tabs, the full-width space (81 40).
  void Blanks() {
    while (Take(' ') || Take('\t') || TakePair(0x81, 0x40)) {
    }
  }
  bool End() const { return at_ >= text_.size(); }

 private:
  unsigned Byte(std::size_t i) const {
    return i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0u;
  }
  bool Pair(unsigned lead) const { return Byte(at_) == lead && at_ + 1 < text_.size(); }
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool TakePair(unsigned lead, unsigned trail) {
    if (Pair(lead) && Byte(at_ + 1) == trail) {
      at_ += 2;
      return true;
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// "H:MM" or "HH:MM", not followed by another digit or colon; minutes after midnight, with
// 24:00 allowed where `endOfDay` says so.
std::optional<int> ReadClock(Cursor& c, bool endOfDay) {
  int h1 = 0, h2 = 0, m1 = 0, m2 = 0;
  if (!c.Digit(h1)) return std::nullopt;
  int hour = h1;
  if (c.Digit(h2)) hour = h1 * 10 + h2;
  if (!c.Colon() || !c.Digit(m1) || !c.Digit(m2)) return std::nullopt;
  if (c.PeekDigit()) return std::nullopt;
  const std::size_t after = c.at();
  if (c.Colon()) return std::nullopt;  // "10:00:00" and such read as no time
  c.Reset(after);
  const int minutes = hour * 60 + m1 * 10 + m2;
  if (m1 > 5) return std::nullopt;
  if (hour < 24 || (endOfDay && minutes == 24 * 60)) return minutes;
  return std::nullopt;
}

}  // namespace

std::optional<EntryTime> ReadEntryTime(std::string_view text) {
  Cursor c(text);
  const std::optional<int> start = ReadClock(c, false);
  if (!start) return std::nullopt;
  EntryTime t;
  t.start = *start;
  const std::size_t afterStart = c.at();
  c.Blanks();
  if (c.RangeMark()) {
    c.Blanks();
    if (const std::optional<int> end = ReadClock(c, true)) {
      t.end = *end;
    } else {
      c.Reset(afterStart);
    }
  } else {
    c.Reset(afterStart);
  }
  c.Blanks();
  t.textAt = c.at();
  return t;
}

}  // namespace mirt
