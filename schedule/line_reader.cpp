// Line reading with the rules of a 2048-byte line buffer.
#include "schedule/line_reader.h"

#include <cstring>

#include "engine/base/sjis_text.h"

namespace mirt {
namespace {

// Cuts a file or a memory buffer into lines of limited length. ReadListLine looks for a line end
// in the unread bytes from begin_ to end_, calls Refill when there are too few to decide, then
// trims the piece at a NUL or Ctrl-Z.
constexpr std::size_t kMaxLine = kLineBufferSize - 1;
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr char kCtrlZ = 26;

// True when the last byte of text is the lead byte of a character cut in two.
bool EndsInsideCharacter(const char* text, std::size_t length) {
  // Scans from the start because a trail byte can have a lead byte's value, so the last byte alone
  // cannot tell.
  std::size_t i = 0;
  while (i < length) i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  return i > length;
}

}  // namespace

LineReader::LineReader(std::FILE* file) : file_(file), chunk_(kChunkSize) {
  data_ = chunk_.data();
  sourceDone_ = file == nullptr;
}

LineReader::LineReader(std::string_view bytes)
    : data_(bytes.data()), end_(bytes.size()), sourceDone_(true) {}

bool LineReader::Refill() {
  if (sourceDone_) return false;
  std::size_t kept = end_ - begin_;
  // Moving the unread bytes invalidates earlier lines. Refill is only reached with under 2047
  // bytes left, so the chunk has room.
  std::memmove(chunk_.data(), chunk_.data() + begin_, kept);
  begin_ = 0;
  end_ = kept;
  std::size_t got = std::fread(chunk_.data() + end_, 1, chunk_.size() - end_, file_);
  end_ += got;
  if (got == 0) sourceDone_ = true;
  return got != 0;
}

bool LineReader::ReadListLine(std::string_view& line) {
  if (ended_) return false;
  std::size_t length = 0;
  for (;;) {
    const std::size_t available = end_ - begin_;
    const std::size_t window = available < kMaxLine ? available : kMaxLine;
    const void* newline = std::memchr(data_ + begin_, '\n', window);
    if (newline != nullptr) {
      length = static_cast<const char*>(newline) - (data_ + begin_) + 1;
      break;
    }
    if (available >= kMaxLine) {
      length = kMaxLine;
      // The lead byte stays unread and opens the next piece, making this one 2046 bytes.
      if (EndsInsideCharacter(data_ + begin_, length)) --length;
      break;
    }
    if (Refill()) continue;
    if (available == 0) {
      ended_ = true;
      return false;
    }
    length = available;
    break;
  }
  std::string_view piece(data_ + begin_, length);
  begin_ += length;
  // Counts the bytes before trimming, so Consumed() stays a true source offset.
  consumed_ += length;
  if (std::size_t nul = piece.find('\0'); nul != std::string_view::npos) piece = piece.substr(0, nul);
  if (!piece.empty() && piece.back() == kCtrlZ) {
    if (piece.size() == 1) {
      ended_ = true;
      return false;
    }
    piece.remove_suffix(1);
  }
  line = piece;
  return true;
}

}  // namespace mirt
