// The failure texts of the family, in Shift-JIS.
#include "family/failure_texts.h"

#include "engine/texts/date_text.h"

namespace mirt {

std::string FileWriteFailureText(int localeFlag, const std::string& file) {
  if (texts::IsEnglish(localeFlag)) return "The file could not be written:\r\n" + file;
  // 次のファイルに書き込めませんでした:
  return "\x8E\x9F\x82\xCC\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xC9\x8F\x91\x82\xAB\x8D\x9E"
         "\x82\xDF\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD\x3A\r\n" + file;
}

std::string FileBusyText(int localeFlag) {
  if (texts::IsEnglish(localeFlag))
    return "Another calendar is rewriting the day-off file. Please try again.";
  // ほかのカレンダーが休日のファイルを書き換えています.もう一度お試しください.
  return "\x82\xD9\x82\xA9\x82\xCC\x83\x4A\x83\x8C\x83\x93\x83\x5F\x81\x5B\x82\xAA\x8B\x78"
         "\x93\xFA\x82\xCC\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0\x8F\x91\x82\xAB\x8A\xB7"
         "\x82\xA6\x82\xC4\x82\xA2\x82\xDC\x82\xB7\x2E\x82\xE0\x82\xA4\x88\xEA\x93\x78\x82"
         "\xA8\x8E\x8E\x82\xB5\x82\xAD\x82\xBE\x82\xB3\x82\xA2\x2E";
}

std::string HelpFailureText(int localeFlag, const std::string& page) {
  if (texts::IsEnglish(localeFlag)) return "The help could not be opened:\r\n" + page;
  // ヘルプを開けませんでした:
  return "\x83\x77\x83\x8B\x83\x76\x82\xF0\x8A\x4A\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x82\xC5"
         "\x82\xB5\x82\xBD\x3A\r\n" + page;
}

}  // namespace mirt
