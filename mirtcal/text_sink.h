// mirtcal's output sink: the bytes a command writes go to a C stdio stream (stdout, stderr)
// or, for the in-process tests and benchmarks, into a string, without the C++ stream runtime.
#ifndef MIRTCAL_TEXT_SINK_H
#define MIRTCAL_TEXT_SINK_H

#include <cstdio>
#include <string>
#include <string_view>

namespace mirtcal {

class TextSink {
 public:
  // Writes to file (stdout or stderr); the file's own buffering applies.
  explicit TextSink(std::FILE* file) : file_(file) {}
  // Appends to buffer, which must outlive this sink.
  explicit TextSink(std::string& buffer) : buffer_(&buffer) {}
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;

  TextSink& operator<<(std::string_view text);
  TextSink& operator<<(const char* text) { return *this << std::string_view(text); }
  TextSink& operator<<(char c) { return *this << std::string_view(&c, 1); }
  // Decimal, as printf's %d gives it: a leading '-' only, no padding, no grouping.
  TextSink& operator<<(int value) { return *this << static_cast<long long>(value); }
  TextSink& operator<<(long value) { return *this << static_cast<long long>(value); }
  TextSink& operator<<(long long value);
  TextSink& operator<<(unsigned value) { return *this << static_cast<unsigned long long>(value); }
  TextSink& operator<<(unsigned long value) { return *this << static_cast<unsigned long long>(value); }
  TextSink& operator<<(unsigned long long value);

  // Hands buffered bytes to the system; a failure there marks the sink failed.
  void flush();
  // False once a write or flush has failed.
  explicit operator bool() const { return !failed_; }

 private:
  std::FILE* file_ = nullptr;
  std::string* buffer_ = nullptr;
  bool failed_ = false;
};

}  // namespace mirtcal

#endif
