// The list view of the birthday editor: one row per person, the name and the year of
// birth (blank when unknown).
#ifndef MIRT_EDITORS_BIRTHDAY_EDITOR_PERSON_LIST_H
#define MIRT_EDITORS_BIRTHDAY_EDITOR_PERSON_LIST_H

#include <windows.h>

#include <string>
#include <vector>

#include "schedule/editor_blocks.h"

namespace mirt::editors {

void AddPersonColumns(HWND list, const std::wstring& nameTitle, const std::wstring& yearTitle);
void SizePersonColumns(HWND list, int width);
// Fills the rows and selects row `selected` (none when it is out of range).
void ShowPersons(HWND list, const std::vector<BirthdayPerson>& persons, int selected);
// The selected row, or -1.
int SelectedPerson(HWND list);
std::wstring YearText(int birthYear);

}  // namespace mirt::editors

#endif
