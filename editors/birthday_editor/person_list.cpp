// Rows and columns of the person list.
#include "editors/birthday_editor/person_list.h"

#include <commctrl.h>

#include "editors/common/shown_wide.h"
#include "family/win32/wide_text.h"

namespace mirt::editors {

// Fills a two-column report list view with persons and reads back which row is chosen. Row i shows
// persons[i], so a selected row number serves as an index into the vector last shown. The columns
// must exist before ShowPersons runs, because the year is written as subitem 1 of each row.
constexpr int kYearColumnWidth = 64;

void AddPersonColumns(HWND list, const std::wstring& nameTitle, const std::wstring& yearTitle) {
  std::wstring titles[] = {nameTitle, yearTitle};
  for (int i = 0; i < 2; ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = titles[i].data();
    column.cx = i == 0 ? 160 : kYearColumnWidth;
    column.iSubItem = i;
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

void SizePersonColumns(HWND list, int width) {
  // Room for a vertical scroll bar is kept free so that its appearing does not force a horizontal
  // one. With a width of 300 and a 17-pixel bar the name gets 300 - 64 - 17 - 4 = 215; a result
  // below 40 becomes 40.
  const int nameWidth = width - kYearColumnWidth - GetSystemMetrics(SM_CXVSCROLL) - 4;
  SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, nameWidth > 40 ? nameWidth : 40);
}

// Zero and negative years count as unknown and give an empty cell.
std::wstring YearText(int birthYear) {
  return birthYear > 0 ? std::to_wstring(birthYear) : std::wstring();
}

void ShowPersons(HWND list, const std::vector<BirthdayPerson>& persons, int selected) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t i = 0; i < persons.size(); ++i) {
    // The item holds bare pointers into these two strings, so they must live until both messages
    // have returned.
    std::wstring name = ShownWide(persons[i].name);
    std::wstring year = YearText(persons[i].birthYear);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    item.pszText = name.data();
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = year.data();
    // The row comes from the message's wParam here, and the column from iSubItem.
    SendMessageW(list, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
  }
  // The lower bound matters: LVM_SETITEMSTATE takes an index of -1 as all rows.
  if (selected >= 0 && selected < static_cast<int>(persons.size())) {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, selected, reinterpret_cast<LPARAM>(&state));
    SendMessageW(list, LVM_ENSUREVISIBLE, selected, FALSE);
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

int SelectedPerson(HWND list) {
  // Searching from -1 starts before row 0, so the first row can be found too.
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

}  // namespace mirt::editors
