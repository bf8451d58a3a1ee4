// Shared pieces of the editor windows.
#include "editors/common/editor_ui.h"

#include <algorithm>
#include <vector>

#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "family/window_beside.h"
#include "family/win32/broadcast_refresh.h"
#include "family/win32/placement.h"
#include "family/win32/wide_text.h"
#include "family/win32/family_messages.h"
#include "family/win32/text_font.h"
#include "holidays/holiday_law.h"
#include "view/cascade.h"

namespace mirt::editors {

// Supplies the editors' window helpers: controls and their text, placement, the day header, date
// steps and shortcut keys. A window's place starts as the stored rectangle, held to the work area
// by StoredPlacement; EditorPlacement may swap it for one beside the calendar, and
// CascadedOffEditors then shifts it off the editors already open. StorePlacement writes the place
// back for the next start. Text travels as Shift-JIS bytes and becomes wide only where it meets a
// window.
HFONT CreateEditorFont() { return CreateFamilyTextFont(); }

// The control only borrows the font, so the font must outlive it. FALSE asks for no immediate
// redraw.
void SetControlFont(HWND control, HFONT font) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

// For a WS_CHILD window the menu parameter carries the control's id. The 10 by 10 size at the
// origin is the same for every control and says nothing of the layout.
HWND CreateChild(HWND parent, const wchar_t* cls, const std::wstring& text, DWORD style, int id,
                 HFONT font, DWORD exStyle) {
  HWND child = CreateWindowExW(exStyle, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 10,
                               10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SetControlFont(child, font);
  return child;
}

void SetSjisText(HWND window, const std::string& sjis) {
  SetWindowTextW(window, WideFromSjis(sjis).c_str());
}

std::wstring WindowTextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One character more than the reported length, for the terminator GetWindowTextW writes.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  // The reported length may exceed the real one, so the text is cut to what was copied; a failed
  // read gives an empty string.
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

RECT StoredPlacement(int index, const char* ini) {
  // Must come before the GetWindow... calls below, which take only the index and return what was
  // loaded here.
  LoadWindowGeometry(index, ini, 1);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // At least 1, so that the size clamps below never get a lower bound above their upper one, which
  // std::clamp does not allow.
  const int workWidth = std::max(1L, work.right - work.left);
  const int workHeight = std::max(1L, work.bottom - work.top);
  const int width = std::clamp(GetWindowWidth(index), std::min(240, workWidth), workWidth);
  const int height = std::clamp(GetWindowHeight(index), std::min(200, workHeight), workHeight);
  // The size is settled first because the far limit depends on it: on a work area from 0 to 1920 a
  // width of 800 holds left within 0 to 1120, so a stored 1500 becomes 1120.
  const int left = std::clamp(GetWindowLeft(index), static_cast<int>(work.left),
                              static_cast<int>(work.right) - width);
  const int top = std::clamp(GetWindowTop(index), static_cast<int>(work.top),
                             static_cast<int>(work.bottom) - height);
  return RECT{left, top, left + width, top + height};
}

namespace {

bool HasStoredPosition(const char* ini) {
  char text[16] = "";
  // The default is empty so that a missing key differs from a stored 0, which counts as a
  // position.
  SystemProfileStore().ReadString(ini, "pos", "left", "", text, sizeof text);
  return text[0] != '\0';
}

// The top left corners of the family's editor windows open now, of both kinds: a new
// one cascades from them.
std::vector<Place> OpenEditorCorners() {
  std::vector<Place> corners;
  // With no parent given, FindWindowExA walks the top-level windows, each search resuming after
  // the last window found.
  for (const char* cls : {kScheduleEditorClass, kBirthdayEditorClass})
    for (HWND w = FindWindowExA(nullptr, nullptr, cls, nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, cls, nullptr)) {
      RECT r{};
      if (IsWindowVisible(w) && GetWindowRect(w, &r))
        corners.push_back({static_cast<int>(r.left), static_cast<int>(r.top)});
    }
  return corners;
}

// The place moved down and right off every open editor whose corner it would cover.
RECT CascadedOffEditors(const RECT& place, const std::vector<Place>& corners, int step) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = place.right - place.left, height = place.bottom - place.top;
  const Place corner = CascadePlace(
      {static_cast<int>(place.left), static_cast<int>(place.top), width, height}, corners, step,
      {static_cast<int>(work.left), static_cast<int>(work.top),
       static_cast<int>(work.right - work.left), static_cast<int>(work.bottom - work.top)});
  return RECT{corner.left, corner.top, corner.left + width, corner.top + height};
}

}  // namespace

RECT EditorPlacement(int index, const char* ini) {
  const RECT stored = StoredPlacement(index, ini);
  const std::vector<Place> editors = OpenEditorCorners();
  // One title bar and frame of height, so that a cascaded window leaves the title of the one
  // beneath in view.
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  HWND calendar = FindWindowA(kCalendarClass, nullptr);
  // A minimized calendar has no useful rectangle to stand beside, so it is treated like none
  // running.
  if (HasStoredPosition(ini) || calendar == nullptr || IsIconic(calendar))
    return CascadedOffEditors(stored, editors, step);
  RECT calendarRect{}, work{};
  GetWindowRect(calendar, &calendarRect);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const ScreenRect place = PlaceBeside(ScreenRectOf(calendarRect), stored.right - stored.left,
                                       stored.bottom - stored.top, ScreenRectOf(work),
                                       static_cast<int>(editors.size()), step);
  // PlaceBeside is given only the number of open editors, not their corners, so the result is
  // still checked against the real ones.
  return CascadedOffEditors(RECT{place.left, place.top, place.right, place.bottom}, editors, step);
}

void StorePlacement(HWND window, const char* ini) {
  const RECT r = ReadPlacement(window).rcNormalPosition;
  // An empty rectangle is not written, so the place stored earlier stays.
  if (r.right <= r.left || r.bottom <= r.top) return;
  SaveNormalPosition(window, ini);
  SaveWindowSize(r.right - r.left, r.bottom - r.top, ini);
}

std::string DayHeaderText(const SharedViews& views, const DateRecord& date,
                          const std::string& title) {
  std::string text = title;
  char holiday[32] = "";
  // A holiday without a name adds nothing, not even the separating spaces.
  if (ClassifyHoliday(*views.dat, &date, holiday, date.weekday == 1) != HOLIDAY_NONE &&
      holiday[0] != '\0') {
    text += "  ";
    text += holiday;
  }
  const char* rokuyou = GetRokuyouName(date.year, date.month, date.day);
  if (rokuyou != nullptr && rokuyou[0] != '\0') {
    text += "  ";
    text += rokuyou;
  }
  return text;
}

bool StepDate(const SharedViews& views, DateRecord& date, int days) {
  int year = date.year, month = date.month, day = date.day;
  AddDaysToDate(days, &year, &month, &day);
  // The step is worked out on copies, so a refused one leaves the caller's date untouched.
  if (CheckDate(year, month, day) != DATE_VALID) return false;
  DateRecord moved{day, month, year, WeekdayOf(year, month, day), 0, 0};
  DateRecord today{views.day->today.day, views.day->today.month, views.day->today.year, 0, 0, 0};
  moved.daysFromToday = DaysBetween(&moved, &today);
  date = moved;
  return true;
}

void BroadcastFileChange() { EnumWindows(BroadcastRefreshProc, 0); }

// The caller owns the table; RunEditor destroys it after its loop. RunEditor also translates these
// keys before the dialog navigation, so Esc arrives as CMD_CLOSE from here.
HACCEL CreateEditorAccelerators() {
  ACCEL keys[] = {
      {FCONTROL | FVIRTKEY, 'S', CMD_SAVE},
      {FVIRTKEY, VK_ESCAPE, CMD_CLOSE},
      {FALT | FVIRTKEY, VK_LEFT, CMD_PREVIOUS},
      {FALT | FVIRTKEY, VK_RIGHT, CMD_NEXT},
  };
  return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

}  // namespace mirt::editors
