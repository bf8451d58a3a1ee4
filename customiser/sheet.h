// The property sheet of a page: its title, its pages, and the cancel that another
// process sends it.
#ifndef MIRT_CUSTOMISER_SHEET_H
#define MIRT_CUSTOMISER_SHEET_H

#include "customiser/session.h"

namespace mirt {

// "ｵﾌﾟｼｮﾝ(ｶﾚﾝﾀﾞｰ)" for page 0, "ｵﾌﾟｼｮﾝ(一覧)" for page 1.
const wchar_t* SheetTitle(int page);

// Shows the sheet until OK, キャンセル or a cancel command closes it.
void RunSheet(Session& s, HINSTANCE instance);

}  // namespace mirt

#endif
