// The editors' own screen texts, Shift-JIS (shown through the wide API), each with its
// English counterpart for the English mode (localeFlag 1).
#ifndef MIRT_EDITORS_COMMON_EDITOR_TEXTS_H
#define MIRT_EDITORS_COMMON_EDITOR_TEXTS_H

#include "engine/base/sjis_literal.h"

namespace mirt::editors {

// Pairs of fixed screen texts, Japanese and English, from which a caller picks one with In() and
// the locale flag. The Japanese halves are Shift-JIS bytes and have to be converted to wide text
// before a wide API shows them. The constants are constexpr and hold bare pointers into static
// storage, so nothing is built at start-up and nothing is to be freed. kFutureYear1 and
// kFutureYear2 are two halves of one sentence, and the caller puts the year between them.
struct EditorText {
  const char* japanese;
  const char* english;
  // Only 0 selects Japanese; 1 and every other value give English.
  const char* In(int localeFlag) const { return localeFlag == 0 ? japanese : english; }
};

// As a button's text, the & marks the mnemonic. The Japanese label carries the same Latin letter
// in parentheses, so Alt+S works in both languages.
inline constexpr EditorText kSaveLabel = {"\x95\xDB\x91\xB6(&S)", "&Save"};  // 保存(&S)
inline constexpr EditorText kCloseLabel = {"\x95\xC2\x82\xB6\x82\xE9", "Close"};  // 閉じる
inline constexpr EditorText kAddLabel = {"\x92\xC7\x89\xC1(&A)", "&Add"};  // 追加(&A)
// In \x8DX the X is a plain letter serving as the second byte of the character, which works
// because X is not a hex digit. A second byte that is a hex digit, such as e or C, would be
// swallowed by the escape before it, so longer texts below split the literal there: "\x97" "e".
inline constexpr EditorText kChangeLabel = {"\x95\xCF\x8DX(&C)", "&Change"};  // 変更(&C)
inline constexpr EditorText kDeleteLabel = {"\x8D\xED\x8F\x9C(&D)", "&Delete"};  // 削除(&D)
inline constexpr EditorText kNameLabel = {"\x96\xBC\x91O", "Name"};  // 名前
inline constexpr EditorText kBirthYearLabel = {"\x90\xB6\x94N", "Born"};  // 生年
// 保存しますか?
inline constexpr EditorText kAskSave = {"\x95\xDB\x91\xB6\x82\xB5\x82\xDC\x82\xB7\x82\xA9?",
                                        "Save the changes?"};
// この日の内容は,読み込んだ後でほかのプログラムが変更しています.
// [はい] 上書きして保存します.
// [いいえ] ファイルの今の内容を読み直します(入力した内容は捨てます).
// [キャンセル] 保存しません.
inline constexpr EditorText kConflict = {
    "\x82\xB1\x82\xCC\x93\xFA\x82\xCC\x93\xE0\x97" "e\x82\xCD,\x93\xC7\x82\xDD\x8D\x9E\x82\xF1\x82\xBE\x8C\xE3\x82\xC5\x82\xD9\x82\xA9\x82\xCC\x83v\x83\x8D\x83O\x83\x89\x83\x80\x82\xAA\x95\xCF\x8DX\x82\xB5\x82\xC4\x82\xA2\x82\xDC\x82\xB7.\r\n[\x82\xCD\x82\xA2] \x8F\xE3\x8F\x91\x82\xAB\x82\xB5\x82\xC4\x95\xDB\x91\xB6\x82\xB5\x82\xDC\x82\xB7.\r\n[\x82\xA2\x82\xA2\x82\xA6] \x83t\x83@\x83" "C\x83\x8B\x82\xCC\x8D\xA1\x82\xCC\x93\xE0\x97" "e\x82\xF0\x93\xC7\x82\xDD\x92\xBC\x82\xB5\x82\xDC\x82\xB7(\x93\xFC\x97\xCD\x82\xB5\x82\xBD\x93\xE0\x97" "e\x82\xCD\x8E\xCC\x82\xC4\x82\xDC\x82\xB7).\r\n[\x83L\x83\x83\x83\x93\x83Z\x83\x8B] \x95\xDB\x91\xB6\x82\xB5\x82\xDC\x82\xB9\x82\xF1.",
    "Another program has changed this day in the file since it was loaded.\r\n"
    "[Yes] Overwrite it with this text.\r\n"
    "[No] Load the file's current text (discarding what was typed).\r\n"
    "[Cancel] Do not save."};
// 入力した内容はそのまま残っています.
inline constexpr EditorText kTextKept = {"\x93\xFC\x97\xCD\x82\xB5\x82\xBD\x93\xE0\x97" "e\x82\xCD\x82\xBB\x82\xCC\x82\xDC\x82\xDC\x8E" "c\x82\xC1\x82\xC4\x82\xA2\x82\xDC\x82\xB7.",
                                         "The text is still in the editor."};
// ファイルを読めませんでした.
inline constexpr EditorText kReadFailed = {
    "\x83t\x83@\x83" "C\x83\x8B\x82\xF0\x93\xC7\x82\xDF\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD.",
    "The file could not be read."};
// ほかのプログラムがこのファイルを保存中です.しばらくしてからもう一度保存してください.
inline constexpr EditorText kBusy = {
    "\x82\xD9\x82\xA9\x82\xCC\x83v\x83\x8D\x83O\x83\x89\x83\x80\x82\xAA\x82\xB1\x82\xCC\x83t\x83@\x83" "C\x83\x8B\x82\xF0\x95\xDB\x91\xB6\x92\x86\x82\xC5\x82\xB7.\x82\xB5\x82\xCE\x82\xE7\x82\xAD\x82\xB5\x82\xC4\x82\xA9\x82\xE7\x82\xE0\x82\xA4\x88\xEA\x93x\x95\xDB\x91\xB6\x82\xB5\x82\xC4\x82\xAD\x82\xBE\x82\xB3\x82\xA2.",
    "Another program is saving this file. Save again in a moment."};
// 一覧から人を選んでください.
inline constexpr EditorText kNoSelection = {
    "\x88\xEA\x97\x97\x82\xA9\x82\xE7\x90l\x82\xF0\x91I\x82\xF1\x82\xC5\x82\xAD\x82\xBE\x82\xB3\x82\xA2.",
    "Choose a person in the list."};
// 生年(YEAR)が今年より後です.このまま入れますか? — before and after the year.
inline constexpr auto kFutureYearJa1 = Sjis(u8"生年(");
inline constexpr auto kFutureYearJa2 = Sjis(u8")が今年より後です.このまま入れますか?");
// The pointer leads into kFutureYearJa1 itself, so that object must be defined first and have
// static storage; a temporary Sjis() result here would leave it dangling.
inline constexpr EditorText kFutureYear1 = {kFutureYearJa1.c_str(), "The year of birth ("};
inline constexpr EditorText kFutureYear2 = {kFutureYearJa2.c_str(),
                                            ") is after this year. Enter it as it is?"};
// 計算範囲外です.
inline constexpr EditorText kOutOfRange = {"\x8Cv\x8EZ\x94\xCD\x88\xCD\x8AO\x82\xC5\x82\xB7.",
                                           "The date is out of range."};

}  // namespace mirt::editors

#endif
