// The painted month view under Wine: every cell kind with the default scheme, the bands,
// relief lines pixel by pixel, footer glyphs, rokuyou and caption fitting, and a colour
// written into the Color section by another process.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/drawing/paint_calendar.h"
#include "family/win32/family_messages.h"
#include "tests/calendar/drawing/paint_fixture.h"
#include "view/color_scheme.h"
#include "view/relief.h"

using namespace mirt;
using namespace painttest;

namespace {

// Checks the painted month view by sampling pixels. A test selects a date with Arrange, changes
// grid state, style, fonts or a colour, calls Repaint, and compares the captured Shot with
// expected colours. Overrides and marks go in between Arrange and Repaint, because days are looked
// up in the displayed month and a Shot shows only what was painted before it. The window and its
// settings are shared by the whole process, so tests that change style, font or colour values put
// them back for the tests that follow.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kLightYellow = RGB(255, 255, 128);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kOrange = RGB(255, 128, 0);
constexpr COLORREF kDarkTeal = RGB(64, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kDarkBlue = RGB(0, 0, 160);

// The value is taken over without swapping bytes, as red sits in the low byte on both sides:
// 0x0000FF is kRed.
COLORREF Ref(std::uint32_t value) { return static_cast<COLORREF>(value); }
const ColorGroup& Scheme() { return Globals().views.color->calendar; }
const StyleSection& CalendarStyle() { return *Globals().views.style; }

// The check is non-fatal because a fatal gtest assertion cannot be used in a function that returns
// a value; after a failure the caller still goes on with the returned cell.
GridCell CellOfDay(int day) {
  GridCell cell{-1, -1};
  EXPECT_TRUE(FindDay(day, &cell.column, &cell.row)) << day;
  return cell;
}

// Inside the cell, away from its relief rings, its number and its rokuyou label.
POINT BackgroundPoint(const RECT& r) { return {r.right - 5, r.bottom - 5}; }

// Month and day count from 1 and the table from 0, so May 12 is rows[4][11]. The value is a
// character, '1', not the number 1.
void SetOverride(int month, int day, char value) { Calendar().grid.dayOffOverride.rows[month - 1][day - 1] = value; }
// The mark belongs to a cell, not to a date, so the day's month must already be displayed.
void SetMark(int day) {
  const GridCell c = CellOfDay(day);
  Calendar().grid.cellMark[CellIndex(c.column, c.row)] = 1;
}

// SendMessageW returns only after the window has handled the message, so callers may measure or
// paint with the new fonts at once.
void ReloadFonts() { SendMessageW(Window(), WM_CALENDAR_RELOAD, RELOAD_FONTS, 0); }

TEST(Paint, EveryCellKindWithTheDefaultScheme) {
  Arrange(2026, 5, 13);  // May 2026: 4 Greenery Day, 6 a substitute holiday
  // The same value reverses either kind of day: the Tuesday is then expected in red, the Sunday in
  // black.
  SetOverride(5, 12, '1');  // a Tuesday made a day off
  SetOverride(5, 17, '1');  // a Sunday made a working day
  SetMark(20);
  Repaint();
  Shot shot = Capture();
  struct Case {
    int day;  // 0: the top-left cell, April 26
    COLORREF background, number;
  } cases[] = {
      {11, kWhite, kBlack},    {16, kWhite, kBlue},  {10, kWhite, kRed},
      {4, kWhite, kMagenta},   {6, kWhite, kRed},    {12, kWhite, kRed},
      {17, kWhite, kBlack},    {13, kGreen, kBlack}, {20, kLightYellow, kBlack},
      {0, kDarkTeal, kLightGrey},
  };
  for (const Case& c : cases) {
    // April 26 is not a day of the displayed month, so its cell is given directly instead of being
    // looked up.
    const GridCell at = c.day == 0 ? GridCell{0, 0} : CellOfDay(c.day);
    const RECT r = CellRect(at.column, at.row);
    const POINT p = BackgroundPoint(r);
    EXPECT_EQ(shot.At(p.x, p.y), c.background) << "day " << c.day;
    // Glyph shapes depend on the font, so the number is checked by counting pixels of its exact
    // colour; the two-pixel inset keeps the relief lines out of the count.
    EXPECT_GT(shot.Count(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, c.number), 20) << "day " << c.day;
  }
  // Rokuyou labels of the month in dark red, of the other months in light grey.
  const RECT label = CellRect(CellOfDay(11).column, CellOfDay(11).row);
  EXPECT_GT(shot.Count(label.left, label.bottom - 16, label.right, label.bottom, kDarkRed), 5);

  // A day both selected and marked has a third background, neither the green of the 13th nor the
  // yellow of the 20th above.
  Arrange(2026, 5, 20);
  SetMark(20);
  Repaint();
  shot = Capture();
  const RECT selected = CellRect(CellOfDay(20).column, CellOfDay(20).row);
  EXPECT_EQ(shot.At(BackgroundPoint(selected).x, BackgroundPoint(selected).y), kOrange);
}

TEST(Paint, CaptionAndWeekdayBands) {
  Arrange(2026, 5, 13);  // a Wednesday
  Repaint();
  const Shot shot = Capture();
  // The caption band takes the rows from 0 to hdt - 1 and the weekday band the next hwk rows, each
  // weekday cw pixels wide.
  const int w = Globals().clientWidth, hdt = CalendarStyle().hdt, hwk = CalendarStyle().hwk, cw = Globals().cellWidth;
  EXPECT_EQ(shot.At(2, hdt / 2), kWhite);
  EXPECT_EQ(shot.At(w / 2, 0), kWhite);  // no figure 0 on the caption band
  EXPECT_EQ(shot.At(w - 2, hdt / 2), Ref(ReliefColorsOf(0xFFFFFF).light));  // figure 1, light pen
  EXPECT_EQ(shot.At(w - 1, hdt / 2), Ref(ReliefColorsOf(0xFFFFFF).dark));
  EXPECT_EQ(shot.At(w / 2, hdt - 1), Ref(ReliefColorsOf(0xFFFFFF).dark));
  EXPECT_GT(shot.Count(0, 0, w, hdt, kDarkRed), 30);  // the caption

  // Column 3 holds the selected Wednesday and has its own colours; 1 is an ordinary weekday, 0
  // Sunday and 6 Saturday.
  struct Case {
    int column;
    COLORREF background, name;
  } headers[] = {{3, kCyan, kBlack}, {1, kDarkBlue, kWhite}, {0, kRed, kWhite}, {6, kBlue, kWhite}};
  for (const Case& c : headers) {
    EXPECT_EQ(shot.At(c.column * cw + 4, hdt + hwk / 2), c.background) << c.column;
    EXPECT_GT(shot.Count(c.column * cw + 2, hdt + 2, (c.column + 1) * cw - 2, hdt + hwk - 2, c.name), 5)
        << c.column;
  }
}

// The expected pixels of a cell's relief: the three figures drawn in order, each segment
// without its end point.
void ExpectRelief(const Shot& shot, int item, int column, int row, std::uint32_t background) {
  const RECT r = CellRect(column, row);
  const int x = r.left, y = r.top, w = r.right - r.left, h = r.bottom - r.top;
  // One entry per cell pixel, row by row from the cell's top-left corner, so client coordinates
  // need x and y subtracted before indexing.
  std::vector<COLORREF> expected(static_cast<std::size_t>(w * h), Ref(background));
  const ReliefColors pens = ReliefColorsOf(background);
  const std::uint32_t penOf[3] = {pens.light, pens.mid, pens.dark};
  // The order matters: where figures share a pixel, the later one overwrites the earlier, as on
  // the screen.
  for (int k = 0; k < 3; ++k) {
    const ReliefFigure f = ReliefFigureOf(Scheme().relief[item], k, x, y, w, h);
    for (int i = 0; i < f.count; ++i)
      for (int s = 0; s < 2; ++s) {
        // Each line has three points, hence two segments; the second starts at the corner that the
        // first leaves out.
        Point p = f.lines[i].p[s];
        const Point end = f.lines[i].p[s + 1];
        // Steps of -1, 0 or 1 reach the end point only on horizontal, vertical or 45-degree
        // segments; any other slope would miss it and the loop would not stop. From x = 0 to 3 the
        // pixels 0, 1 and 2 are set.
        const int dx = (end.x > p.x) - (end.x < p.x), dy = (end.y > p.y) - (end.y < p.y);
        for (; !(p == end); p.x += dx, p.y += dy)
          if (p.x >= x && p.x < x + w && p.y >= y && p.y < y + h)
            expected[static_cast<std::size_t>((p.y - y) * w + (p.x - x))] = Ref(penOf[k]);
      }
  }
  int checked = 0;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) {
      // Only the outer two pixels are compared, since the number is drawn further in.
      const bool ring = px < x + 2 || px >= x + w - 2 || py < y + 2 || py >= y + h - 2;
      // The right neighbour's bottom line reaches one pixel into this cell's corner.
      if (!ring || (px == x + w - 1 && py == y + h - 1)) continue;
      ++checked;
      EXPECT_EQ(shot.At(px, py), expected[static_cast<std::size_t>((py - y) * w + (px - x))])
          << "pixel " << px - x << "," << py - y << " of cell " << column << "," << row;
    }
  // Proves that the loop really covered the ring. A 40 by 40 cell has 1600 - 36 * 36 = 304 ring
  // pixels, 303 without the skipped corner, against a limit of 300.
  EXPECT_GT(checked, 4 * (w + h) - 20);
}

TEST(Paint, RaisedAndSunkenReliefPixelByPixel) {
  Arrange(2026, 5, 13);
  Globals().views.style->rok = 0;  // no label near the rings
  Repaint();
  const Shot shot = Capture();
  // Restored before the assertions, because a failing ASSERT leaves the test at once and later
  // tests need the labels.
  Globals().views.style->rok = 1;
  // If the default scheme used other reliefs, the two calls below would no longer cover one raised
  // and one sunken cell.
  ASSERT_EQ(Scheme().relief[ITEM_DAY], RELIEF_RAISED);
  ASSERT_EQ(Scheme().relief[ITEM_SELECTED], RELIEF_SUNKEN);
  const GridCell ordinary = CellOfDay(19), selected = CellOfDay(13);
  ExpectRelief(shot, ITEM_DAY, ordinary.column, ordinary.row, 0xFFFFFF);
  ExpectRelief(shot, ITEM_SELECTED, selected.column, selected.row, 0x00FF00);
}

TEST(Paint, FooterGlyphsOfTheExample) {
  Arrange(2026, 5, 13);
  Repaint();
  const Shot shot = Capture();
  // The footer begins on the last pixel row of the grid, hence the - 1.
  const int y = CalendarStyle().headerHeight + 6 * Globals().cellHeight - 1;
  RECT status{};
  GetWindowRect(Globals().statusBar, &status);
  ASSERT_EQ(Globals().clientHeight - (status.bottom - status.top) - y, 16);  // hbt
  // Previous-year button: x = -1, w = 41, so t = 5, cx = 19, cy = y + 8, s = 8.
  const int cy = y + 8;
  // The glyph's middle row runs from cx - s = 11 to cx + s = 27; the pixels on either side must
  // still show the button face.
  for (int x = 11; x <= 27; ++x) EXPECT_EQ(shot.At(x, cy), kBlack) << x;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(shot.At(10, cy), face);
  EXPECT_EQ(shot.At(28, cy), face);
  for (int row = y + 5; row <= y + 11; ++row) EXPECT_EQ(shot.At(18, row), kBlack) << row;
  EXPECT_EQ(shot.At(18, y + 4), face);
  EXPECT_EQ(shot.At(18, y + 12), face);
  // The frame: the highlight over the left border, the shadow inside the black right one.
  EXPECT_EQ(shot.At(0, cy), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(shot.At(1, cy), face);
  // The button spans x = -1 to 39, so its right border is column 39 and the shadow column 38.
  EXPECT_EQ(shot.At(38, cy), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(shot.At(39, cy), kBlack);
}

// Starts below the header because the caption is dark red too, and stops before the row shared
// with the footer.
int GridCount(const Shot& shot, COLORREF colour) {
  return shot.Count(0, CalendarStyle().headerHeight, Globals().clientWidth,
                    CalendarStyle().headerHeight + 6 * Globals().cellHeight - 1, colour);
}

TEST(Paint, RokuyouDrawnWhenItFitsAndStoppedWhenNot) {
  Arrange(2026, 5, 13);
  Repaint();
  Shot shot = Capture();
  EXPECT_GT(GridCount(shot, kDarkRed), 100);
  const RECT other = CellRect(0, 0);
  EXPECT_GT(shot.Count(other.left, other.bottom - 16, other.right, other.bottom, kLightGrey), 5);

  FontSection& fonts = *Globals().views.font;
  const int saved = fonts.heightPercent[4];
  fonts.heightPercent[4] = 150;  // a label taller than the cell
  ReloadFonts();
  Repaint();
  shot = Capture();
  // The capture already holds the pixels, so the setting can go back before the counts are
  // checked.
  fonts.heightPercent[4] = saved;
  ReloadFonts();
  // Zero, not merely fewer: a label that does not fit is left out entirely rather than clipped.
  EXPECT_EQ(GridCount(shot, kDarkRed), 0);
  EXPECT_EQ(shot.Count(other.left, other.bottom - 16, other.right, other.bottom, kLightGrey), 0);
}

// The height returned is that of the font, not of these particular digits, so it holds for the
// caption text as well.
int CaptionHeightInFont1() {
  HDC dc = GetDC(Window());
  HGDIOBJ old = SelectObject(dc, CalendarFonts().Font(0));
  SIZE size{};
  GetTextExtentPoint32W(dc, L"2026", 4, &size);
  SelectObject(dc, old);
  ReleaseDC(Window(), dc);
  return size.cy;
}

// The font-1 height setting whose caption text is `target` pixels high (0 when none is).
int HeightSettingFor(int target) {
  FontGroup& font1 = Globals().views.font->calendar;
  // Tries nine settings, 16 to 24 for a target of 20, since the setting and the resulting text
  // height may differ. The first match stays loaded, and the caption test relies on that when it
  // repaints.
  for (int setting = target - 4; setting <= target + 4; ++setting) {
    font1.height[0] = setting;
    ReloadFonts();
    if (CaptionHeightInFont1() == target) return setting;
  }
  return 0;
}

TEST(Paint, CaptionExactlyHdtMinusTwoHighIsDrawnOneMoreIsNot) {
  Arrange(2026, 5, 13);
  FontGroup& font1 = Globals().views.font->calendar;
  const int savedHeight = font1.height[0];
  const int hdt = CalendarStyle().hdt;
  struct Case {
    int height;
    // With an hdt of 22, a text 20 pixels high is drawn and one of 21 is not.
    bool drawn;
  } cases[] = {{hdt - 2, true}, {hdt - 1, false}};
  for (const Case& c : cases) {
    ASSERT_NE(HeightSettingFor(c.height), 0) << c.height;
    Repaint();
    const Shot shot = Capture();
    EXPECT_EQ(shot.Count(0, 0, Globals().clientWidth, hdt, kDarkRed) > 0, c.drawn) << c.height;
  }
  font1.height[0] = savedHeight;
  ReloadFonts();
}

std::string WriterPath() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string text = path;
  // Keeps the test program's folder with its trailing backslash; without any backslash, npos + 1
  // wraps to 0 and the bare file name remains.
  return text.substr(0, text.rfind('\\') + 1) + "color_writer.exe";
}

// Returns the writer's exit code, or 99 when it cannot be started. The path is quoted because it
// may contain spaces.
DWORD RunWriter(std::size_t offset, std::uint32_t value) {
  std::string command = "\"" + WriterPath() + "\" " + std::to_string(offset) + " " + std::to_string(value);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return 99;
  // If the writer is still running after 30 seconds, the exit code read below is STILL_ACTIVE
  // (259), which callers also see as a failure.
  WaitForSingleObject(pi.hProcess, 30000);
  DWORD code = 99;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return code;
}

TEST(Paint, AColourWrittenByAnotherProcessShowsAtTheNextPaint) {
  Arrange(2026, 5, 13);
  Repaint();
  const GridCell day = CellOfDay(11);
  const POINT p = BackgroundPoint(CellRect(day.column, day.row));
  ASSERT_EQ(Capture().At(p.x, p.y), kWhite);
  // A byte offset from the start of the section means the same in both processes, whereas an
  // address need not.
  const std::size_t offset = offsetof(ColorSection, calendar.colors[ITEM_DAY][0][1]);
  ASSERT_EQ(RunWriter(offset, 0x0000FF), 0u);
  ASSERT_EQ(Scheme().colors[ITEM_DAY][0][1], 0x0000FF);  // the same section, seen here
  // No reload message is sent, so the new colour can appear only if painting reads the section
  // itself.
  Repaint();
  EXPECT_EQ(Capture().At(p.x, p.y), kRed);
  // Puts the white background back for later tests, and the last check confirms it.
  ASSERT_EQ(RunWriter(offset, 0xFFFFFF), 0u);
  Repaint();
  EXPECT_EQ(Capture().At(p.x, p.y), kWhite);
}

}  // namespace
