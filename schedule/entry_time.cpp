// Reading an entry's leading time byte by byte over the Shift-JIS text.
#include "schedule/entry_time.h"

#include "engine/base/sjis_literal.h"

namespace mirt {

namespace {

// Full-width forms in Shift-JIS: the digits ０..９ are 82 4F..82 58.
constexpr unsigned char kWideLead = 0x82, kWideZero = 0x4F;
constexpr std::string_view kWideColon = kSjis<u8"：">.view();
constexpr std::string_view kWaveDash = kSjis<u8"〜">.view();  // ～ too: one pair in code page 932
constexpr std::string_view kWideHyphen = kSjis<u8"－">.view();
constexpr std::string_view kWideSpace = kSjis<u8"　">.view();

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  // A digit, ASCII or full-width: its value, the cursor moved past it.
  std::optional<int> Digit() {
    if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') return text_[at_++] - '0';
    if (at_ + 1 < text_.size() && static_cast<unsigned char>(text_[at_]) == kWideLead) {
      const int value = static_cast<unsigned char>(text_[at_ + 1]) - kWideZero;
      if (value >= 0 && value <= 9) {
        at_ += 2;
        return value;
      }
    }
    return std::nullopt;
  }
  bool Take(std::string_view what) {
    if (text_.substr(at_, what.size()) != what) return false;
    at_ += what.size();
    return true;
  }
  bool Colon() { return Take(":") || Take(kWideColon); }
  bool RangeMark() { return Take("~") || Take("-") || Take(kWaveDash) || Take(kWideHyphen); }
  void SkipBlanks() {
    while (Take(" ") || Take("\t") || Take(kWideSpace)) {
    }
  }
  // Whether a digit or a colon comes next (without moving).
  bool RunsOn() {
    Cursor probe = *this;
    return probe.Digit() || probe.Colon();
  }
  std::size_t At() const { return at_; }
  void MoveTo(std::size_t at) { at_ = at; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// "H:MM" or "HH:MM" up to `lastHour`:59 (24:00 as well when lastHour is 24), not running
// on into more digits or a colon.
std::optional<int> TimeAt(Cursor& c, int lastHour) {
  const std::size_t from = c.At();
  auto fail = [&] {
    c.MoveTo(from);
    return std::nullopt;
  };
  const std::optional<int> h1 = c.Digit();
  if (!h1) return fail();
  int hour = *h1;
  if (const std::optional<int> h2 = c.Digit()) hour = hour * 10 + *h2;
  if (!c.Colon()) return fail();
  const std::optional<int> m1 = c.Digit();
  const std::optional<int> m2 = m1 ? c.Digit() : std::nullopt;
  if (!m2 || c.RunsOn()) return fail();
  const int minute = *m1 * 10 + *m2;
  const bool midnight = lastHour == 24 && hour == 24 && minute == 0;
  if (minute > 59 || (hour > 23 && !midnight)) return fail();
  return hour * 60 + minute;
}

}  // namespace

std::optional<EntryTime> ReadEntryTime(std::string_view sjis) {
  Cursor c(sjis);
  const std::optional<int> start = TimeAt(c, 23);
  if (!start) return std::nullopt;
  EntryTime time;
  time.start = *start;
  const std::size_t afterStart = c.At();
  c.SkipBlanks();
  if (c.RangeMark()) {
    c.SkipBlanks();
    time.end = TimeAt(c, 24);
    if (!time.end) c.MoveTo(afterStart);  // a mark without an end time is the text's
  } else {
    c.MoveTo(afterStart);
  }
  c.SkipBlanks();
  time.textOffset = c.At();
  return time;
}

}  // namespace mirt
