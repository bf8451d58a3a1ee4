// The texts about folder names the code page cannot write and programs that did not start.
#include "family/folder_texts.h"

#include "engine/base/sjis_literal.h"
#include "engine/texts/date_text.h"

namespace mirt {

// The text ends at the colon without a line end, so whoever joins the parts adds the line break
// before the folder's name.
std::string UnwritableFolderHeading(int localeFlag) {
  if (texts::IsEnglish(localeFlag)) return "This folder name cannot be used:";
  return Sjis(u8"このフォルダの名前は使えません:").c_str();
}

std::string UnwritableFolderReason(int localeFlag) {
  if (texts::IsEnglish(localeFlag))
    return "Its name holds characters that this system's code page (ANSI) cannot write.";
  return Sjis(u8"名前に、このシステムの文字コード(ANSI コードページ)で書けない文字があります。")
      .c_str();
}

// The wording ("It", "either") leans on what stands before it, so this text makes sense only after
// the folder's name and UnwritableFolderReason.
std::string UnwritableFolderAtStart(int localeFlag) {
  if (texts::IsEnglish(localeFlag))
    return "It has no short (8.3) name either, so the settings, schedules and holidays there "
           "can be neither read nor saved; the program ends without writing anything. Move "
           "the programs into a folder whose name uses only letters this code page can write.";
  // The three literals are joined into one before Sjis is called, so they need no separators and
  // are converted as a single text.
  return Sjis(u8"短い名前(8.3 形式)もないため、そこにある設定、予定、祝日のファイルを読むことも保存する"
              u8"こともできません。何も書かずに終わります。この文字コードで書ける文字だけの名前の"
              u8"フォルダに移してください。")
      .c_str();
}

// As with UnwritableFolderHeading, the program's name and the line break before it are left to the
// caller.
std::string SiblingStartFailureHeading(int localeFlag) {
  if (texts::IsEnglish(localeFlag)) return "The program could not be started:";
  return Sjis(u8"次のプログラムを起動できませんでした:").c_str();
}

}  // namespace mirt
