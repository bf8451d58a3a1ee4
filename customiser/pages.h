// The pages of the two sheets.
#ifndef MIRT_CUSTOMISER_PAGES_H
#define MIRT_CUSTOMISER_PAGES_H

#include <memory>

#include "customiser/option_page.h"

namespace mirt {

std::unique_ptr<OptionPage> MakeDisplayPage(Session& s);     // 表示: [style]
std::unique_ptr<OptionPage> MakeBehaviourPage(Session& s);   // 動作: [env]
std::unique_ptr<OptionPage> MakeColorPage(Session& s, int group);   // 色
std::unique_ptr<OptionPage> MakeFontPage(Session& s, int group);    // フォント
std::unique_ptr<OptionPage> MakeDatePage(Session& s, int group);    // 日付
std::unique_ptr<OptionPage> MakeFolderPage(Session& s);      // フォルダ: [dir]
std::unique_ptr<OptionPage> MakeMenuPage(Session& s);        // メニュー: [menu]
std::unique_ptr<OptionPage> MakeSyncPage(Session& s);        // 同期: [sync] and the password
std::unique_ptr<OptionPage> MakeListDisplayPage(Session& s); // 表示 of the list window

// The line that tells whether the running calendars take the changes at once.
std::wstring RunningNote(const Session& s);

}  // namespace mirt

#endif
