// The text that refuses a path too long for its slot.
#include "family/path_refusal.h"

#include "engine/base/sjis_literal.h"
#include "engine/texts/date_text.h"

namespace mirt {

// The two refusals are independent and can both appear, the program's folder first; with neither,
// the result is empty, which tells the caller there is nothing to show.
std::string BuildPathRefusalText(bool programTooLong, const std::vector<std::string>& keys,
                                 int localeFlag) {
  const bool english = texts::IsEnglish(localeFlag);
  std::string text;
  // 259 bytes is the 260-byte slot less its closing NUL.
  if (programTooLong) {
    text += english ? "The path of the program's folder is too long (at most 259 bytes). "
                      "Put the programs into a folder with a shorter path."
                    : Sjis(u8"プログラムのフォルダのパスが長すぎます(259バイトまで)。"
                           u8"短いパスのフォルダに置いてください。").c_str();
  }
  if (!keys.empty()) {
    // The line break is needed only after the first refusal; otherwise the message would open with
    // an empty line.
    if (!text.empty()) text += "\r\n";
    text += english ? "These settings hold paths too long to use (at most 259 bytes); their "
                      "default folders are used:"
                    : Sjis(u8"次の設定のパスが長すぎるため、既定のフォルダを使います(259バイトまで):").c_str();
    for (const std::string& key : keys) text += "\r\n  " + key;
  }
  return text;
}

}  // namespace mirt
