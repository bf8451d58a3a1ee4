// The private window messages of the family and the flags of a calendar reload: an
// inter-process protocol shared with the sibling programs, so the values are fixed.
#ifndef MIRT_FAMILY_WIN32_FAMILY_MESSAGES_H
#define MIRT_FAMILY_WIN32_FAMILY_MESSAGES_H

namespace mirt {

constexpr unsigned WM_CALENDAR_RELOAD = 1024;  // wParam: RELOAD_* flags, any combination
constexpr unsigned WM_LIST_REFRESH = 1025;
constexpr unsigned WM_CALENDAR_TODAY = 1027;
constexpr unsigned WM_CALENDAR_TIMER_START = 1028;
constexpr unsigned WM_CALENDAR_TIMER_STOP = 1029;
constexpr unsigned WM_LIST_CLOSE = 1030;
constexpr unsigned WM_CALENDAR_NEW_STATUSBAR = 1031;

constexpr unsigned RELOAD_FONTS = 2;
constexpr unsigned RELOAD_HOLIDAYS = 4;
constexpr unsigned RELOAD_MENUS = 8;
// New band heights: the sizing rule runs again. (WM_WININICHANGE carries a pointer and
// cannot be posted to another process.)
constexpr unsigned RELOAD_LAYOUT = 16;

// Window classes of the family, for the ANSI and the wide API.
inline constexpr char kCalendarClass[] = "Mirt";
inline constexpr char kListClass[] = "Quib";
inline constexpr char kScheduleEditorClass[] = "Pelk";
inline constexpr char kBirthdayEditorClass[] = "Dovn";
inline constexpr wchar_t kCalendarClassW[] = L"Mirt";
inline constexpr wchar_t kListClassW[] = L"Quib";
inline constexpr wchar_t kScheduleEditorClassW[] = L"Pelk";
inline constexpr wchar_t kBirthdayEditorClassW[] = L"Dovn";
// The calendar's print preview.
inline constexpr char kPrintPreviewClass[] = "MirtPrintPreview";
inline constexpr wchar_t kPrintPreviewClassW[] = L"MirtPrintPreview";
// The calendar's window while a job prints, with its cancel button.
inline constexpr wchar_t kPrintProgressClassW[] = L"MirtPrinting";
// The reminding calendar's notice of entries about to begin.
inline constexpr char kReminderClass[] = "MirtRemind";
inline constexpr wchar_t kReminderClassW[] = L"MirtRemind";

}  // namespace mirt

#endif
