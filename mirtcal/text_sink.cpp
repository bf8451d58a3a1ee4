// The writes of mirtcal's output sink: whole byte runs through fwrite or into the string,
// numbers through std::to_chars (which needs no locale).
#include "mirtcal/text_sink.h"

#include <charconv>

namespace mirtcal {

TextSink& TextSink::operator<<(std::string_view text) {
  if (buffer_ != nullptr) {
    buffer_->append(text);
  } else if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    failed_ = true;
  }
  return *this;
}

TextSink& TextSink::operator<<(long long value) {
  char digits[24];
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  return *this << std::string_view(digits, static_cast<std::size_t>(r.ptr - digits));
}

TextSink& TextSink::operator<<(unsigned long long value) {
  char digits[24];
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  return *this << std::string_view(digits, static_cast<std::size_t>(r.ptr - digits));
}

void TextSink::flush() {
  if (file_ != nullptr && (std::fflush(file_) != 0 || std::ferror(file_) != 0)) failed_ = true;
}

}  // namespace mirtcal
