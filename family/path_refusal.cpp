// The text that refuses a path too long for its slot.
#include "family/path_refusal.h"

#include "engine/base/sjis_literal.h"

namespace mirt {

std::string BuildPathRefusalText(bool programTooLong, const std::vector<std::string>& keys) {
  std::string text;
  if (programTooLong) {
    text += Sjis(u8"プログラムのフォルダのパスが長すぎます(259バイトまで)。"
                 u8"短いパスのフォルダに置いてください。");
  }
  if (!keys.empty()) {
    if (!text.empty()) text += "\r\n";
    text += Sjis(u8"次の設定のパスが長すぎるため、既定のフォルダを使います(259バイトまで):");
    for (const std::string& key : keys) text += "\r\n  " + key;
  }
  return text;
}

}  // namespace mirt
