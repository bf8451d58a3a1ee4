// Temporary names of replacing writes.
#include "engine/base/replace_names.h"

#include <cstdio>

namespace mirt {
namespace {

constexpr std::string_view kNewSuffix = ".new";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i)
    if (Lower(text[text.size() - end.size() + i]) != Lower(end[i])) return false;
  return true;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// "1a2b-3": the writer's id before the dash. False for anything else.
bool ParseTag(std::string_view tag, unsigned long& writer) {
  const std::size_t dash = tag.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == tag.size() || dash > 8 ||
      tag.size() - dash - 1 > 8)
    return false;
  writer = 0;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    if (i == dash) continue;
    if (!IsHexDigit(tag[i])) return false;
    if (i < dash) writer = writer * 16 + static_cast<unsigned long>(tag[i] <= '9' ? tag[i] - '0' : tag[i] - 'a' + 10);
  }
  return writer != 0;
}

}  // namespace

std::string TemporaryName(std::string_view target, unsigned long writer, unsigned long number) {
  char tag[32];
  std::snprintf(tag, sizeof tag, ".%lx-%lx", writer & 0xFFFFFFFFul, number & 0xFFFFFFFFul);
  std::string name(target);
  name += tag;
  name += kNewSuffix;
  return name;
}

bool ParseTemporaryName(std::string_view name, TemporaryOf& of) {
  if (name.size() <= kNewSuffix.size() || name.substr(name.size() - kNewSuffix.size()) != kNewSuffix)
    return false;
  const std::string_view stem = name.substr(0, name.size() - kNewSuffix.size());
  const std::size_t dot = stem.rfind('.');
  unsigned long writer = 0;
  if (dot != std::string_view::npos && dot > 0 && ParseTag(stem.substr(dot + 1), writer)) {
    of.target = std::string(stem.substr(0, dot));
    of.writer = writer;
    of.older = false;
    return true;
  }
  // Earlier versions wrote every family file through target + ".new".
  if (stem.size() > 4 && (EndsWithNoCase(stem, ".cal") || EndsWithNoCase(stem, ".ini"))) {
    of.target = std::string(stem);
    of.writer = 0;
    of.older = true;
    return true;
  }
  return false;
}

}  // namespace mirt
