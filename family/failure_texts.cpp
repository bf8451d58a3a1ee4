// The failure texts of the family, in Shift-JIS.
#include "family/failure_texts.h"

#include "engine/base/sjis_literal.h"
#include "engine/texts/date_text.h"

namespace mirt {

// The name is appended byte for byte without conversion, so it must already be in the encoding of
// the text around it.
std::string FileWriteFailureText(int localeFlag, const std::string& file) {
  if (texts::IsEnglish(localeFlag)) return "The file could not be written:\r\n" + file;
  return Sjis(u8"次のファイルに書き込めませんでした:\r\n").c_str() + file;
}

std::string FileBusyText(int localeFlag) {
  if (texts::IsEnglish(localeFlag))
    return "Another calendar is rewriting the day-off file. Please try again.";
  // The return type copies the bytes into a string of its own before any temporary made in this
  // statement ends.
  return Sjis(u8"ほかのカレンダーが休日のファイルを書き換えています。もう一度お試しください。")
      .c_str();
}

std::string HelpFailureText(int localeFlag, const std::string& page) {
  if (texts::IsEnglish(localeFlag)) return "The help could not be opened:\r\n" + page;
  return Sjis(u8"ヘルプを開けませんでした:\r\n").c_str() + page;
}

}  // namespace mirt
