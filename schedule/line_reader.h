// The one line reader of the schedule and birthday files: lines as a 2048-byte line buffer
// holds them, from an open file or from bytes already in memory.
#ifndef MIRT_SCHEDULE_LINE_READER_H
#define MIRT_SCHEDULE_LINE_READER_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace mirt {

inline constexpr std::size_t kLineBufferSize = 2048;

class LineReader {
 public:
  // Reads the file from its current position; the caller keeps it open and closes it.
  explicit LineReader(std::FILE* file);
  // Reads the bytes, which must outlive the reader.
  explicit LineReader(std::string_view bytes);

  // The next line, line end included, valid until the next call. A line holds at most
  // 2047 bytes: a longer one comes in pieces, a piece never ending inside a double-byte
  // character. The text ends at a NUL byte, as in a C buffer. A trailing Ctrl-Z (26) is
  // removed, and a line of that byte alone ends the file. False at the end.
  bool ReadListLine(std::string_view& line);
  // Bytes taken from the source so far, up to the end of the last line given.
  std::size_t Consumed() const { return consumed_; }

 private:
  bool Refill();

  std::FILE* file_ = nullptr;
  std::vector<char> chunk_;
  const char* data_ = nullptr;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::size_t consumed_ = 0;
  bool sourceDone_ = false;
  bool ended_ = false;
};

}  // namespace mirt

#endif
