// The month and year pages: each text measured and cut to its box, so none runs outside
// its cell or over another; colours from the calendar's scheme, or black with the
// holidays and Sundays bold.
#include "drawing/print_page.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/colors.h"
#include "drawing/font_set.h"
#include "drawing/month_scene.h"
#include "engine/base/sjis_literal.h"
#include "engine/mirtcore.h"
#include "family/win32/wide_text.h"
#include "holidays/holiday_law.h"
#include "holidays/day_facts.h"
#include "schedule/month_grid.h"
#include "view/cell_kinds.h"
#include "view/color_scheme.h"
#include "view/print_facts.h"

namespace mirt {
namespace {

// A calendar window of the default size is about this wide; the page's fonts grow with
// the page as the month grows from the window to the paper.
constexpr int kCalendarWidth = 301;
// Also the colour handed to TextColor as the current one, where the window's paint hands over the
// device context's text colour.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kOtherMonthGrey = RGB(160, 160, 160);

std::wstring Wide(std::string_view sjis) { return WideFromSjis(sjis); }

// A font of the page, and where it lacks Japanese glyphs the same request in the Japanese
// face for the texts that need them; both deleted with it.
class PageFont {
 public:
  // The face comes as a callable rather than a string, so that the search for one runs only when
  // this font turns out to lack the glyphs.
  template <class Face>
  PageFont(HDC dc, const LOGFONTW& f, const Face& japaneseFaceOf) : font_(CreateFontIndirectW(&f)) {
    // A face of the Japanese character set has the glyphs: no need to look.
    if (font_ == nullptr || f.lfCharSet == SHIFTJIS_CHARSET || !FontLacksJapanese(dc, font_))
      return;
    const std::wstring& japaneseFace = japaneseFaceOf();
    // With no Japanese face found, japanese_ stays null and For gives font_ for every text.
    if (japaneseFace.empty()) return;
    LOGFONTW j = f;
    j.lfCharSet = SHIFTJIS_CHARSET;
    // wstring::copy adds no terminator. Clearing the whole array first, and copying at most
    // LF_FACESIZE - 1 characters, leaves the name ended by a zero and free of remains of a longer
    // old name.
    std::fill(std::begin(j.lfFaceName), std::end(j.lfFaceName), L'\0');
    japaneseFace.copy(j.lfFaceName, LF_FACESIZE - 1);
    japanese_ = CreateFontIndirectW(&j);
  }
  // The destructor deletes both handles, so a copy would delete them a second time.
  PageFont(const PageFont&) = delete;
  PageFont& operator=(const PageFont&) = delete;
  ~PageFont() {
    if (font_ != nullptr) DeleteObject(font_);
    if (japanese_ != nullptr) DeleteObject(japanese_);
  }
  HFONT get() const { return font_; }
  // The font the text is drawn in.
  HFONT For(HDC dc, const std::wstring& text) const {
    // One font is chosen for the whole text: a single character that font_ lacks moves all of it
    // to the Japanese face.
    if (japanese_ == nullptr || FontCoversText(dc, font_, text)) return font_;
    return japanese_;
  }

 private:
  HFONT font_ = nullptr;
  HFONT japanese_ = nullptr;
};

// The slot's font as a description, or the device context's current one.
LOGFONTW DescriptionOf(HDC dc, HFONT font) {
  // Zeroed first, so that a failed GetObjectW leaves a description of defaults instead of stray
  // values.
  LOGFONTW f{};
  if (font == nullptr) font = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
  GetObjectW(font, sizeof f, &f);
  return f;
}

// Texts in the page's fonts: measured, cut to a width without splitting a character,
// drawn clipped to their box.
class PageWriter {
 public:
  explicit PageWriter(HDC dc) : dc_(dc) {}

  // The slot's face at a height (pixels of the page), bold when asked.
  std::unique_ptr<PageFont> Font(HFONT from, int height, bool bold) const {
    LOGFONTW f = DescriptionOf(dc_, from);
    // A negative height asks GDI for the height of the characters without internal leading. The
    // minimum of 1 matters because 0 would mean GDI's default height, not a tiny font.
    f.lfHeight = -std::max(1, height);
    // Width 0 lets GDI pick the width that suits the new height; the slot's own width would
    // squeeze or stretch the letters.
    f.lfWidth = 0;
    // Without `bold` the slot's weight stays, so a slot that is bold already gives a bold font
    // either way.
    if (bold) f.lfWeight = FW_BOLD;
    return std::make_unique<PageFont>(dc_, f, [this] { return JapaneseFaceOnce(); });
  }

  int LineHeight(const PageFont& font) const {
    // Selects the main font, not the Japanese one, so a line's height does not depend on its text.
    // The old font goes back afterwards, here as in Fit and Write, because a PageFont must not be
    // selected when it deletes its handles.
    HGDIOBJ old = SelectObject(dc_, font.get());
    TEXTMETRICW m{};
    GetTextMetricsW(dc_, &m);
    SelectObject(dc_, old);
    return m.tmHeight;
  }

  // The text cut to `width`; its width in *extent.
  std::wstring Fit(const PageFont& font, std::wstring text, int width, int* extent) const {
    HGDIOBJ old = SelectObject(dc_, font.For(dc_, text));
    int fit = 0;
    SIZE size{};
    // `fit` receives the number of characters within the width, while `size` is the extent of the
    // whole text whatever the width. That is why a text that gets cut is measured again below.
    GetTextExtentExPointW(dc_, text.c_str(), static_cast<int>(text.size()), std::max(0, width),
                          &fit, nullptr, &size);
    if (fit < static_cast<int>(text.size())) {
      text.resize(static_cast<std::size_t>(std::max(0, fit)));
      GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    }
    SelectObject(dc_, old);
    *extent = text.empty() ? 0 : size.cx;
    return text;
  }

  // Draws the text cut to the box with its top at y; `align` 0 left, 1 centre, 2 right.
  void Write(const PageFont& font, const std::wstring& text, const Box& box, int y, int align,
             COLORREF colour) const {
    // Callers may pass boxes whose size came out as zero or negative after their subtractions;
    // nothing is drawn for those.
    if (text.empty() || box.width <= 0 || box.height <= 0) return;
    int extent = 0;
    const std::wstring shown = Fit(font, text, box.width, &extent);
    if (shown.empty()) return;
    // With box.left 100, width 50 and a text 30 wide, centring gives 100 + (50 - 30) / 2 = 110.
    // Since Fit has cut the text to the box, the difference does not go below zero.
    const int x = align == 0   ? box.left
                  : align == 1 ? box.left + (box.width - extent) / 2
                               : box.Right() - extent;
    HGDIOBJ old = SelectObject(dc_, font.For(dc_, shown));
    SetTextColor(dc_, colour);
    // Fit limits only the width; the clip rectangle also cuts what stands above or below the box
    // when the line is taller than it.
    const RECT clip{box.left, box.top, box.Right(), box.Bottom()};
    ExtTextOutW(dc_, x, y, ETO_CLIPPED, &clip, shown.c_str(), static_cast<UINT>(shown.size()),
                nullptr);
    SelectObject(dc_, old);
  }

 private:
  // The face is looked for once, and only for a font that lacks the glyphs.
  const std::wstring& JapaneseFaceOnce() const {
    // A flag of its own, not a test for an empty name, so that a search that found nothing is not
    // repeated for each later font.
    if (!looked_) japaneseFace_ = JapaneseFace(dc_);
    looked_ = true;
    return japaneseFace_;
  }

  HDC dc_;
  mutable bool looked_ = false;
  mutable std::wstring japaneseFace_;
};

// What the drawing of one page shares. `source` is a reference and must outlive it; `fonts` starts
// empty and is filled by DrawMonthPage or DrawYearPage once the layout gives the scale.
struct PageTools {
  HDC dc;
  PageWriter writer;
  const PrintSource& source;
  PaintColors colors;
  FontSet fonts;
  int localeFlag;
  bool color;
};

COLORREF DayColour(const PageTools& t, int colorColumn) {
  if (!t.color) return kBlack;
  return t.colors.TextColor(ITEM_DAY, colorColumn, kBlack);
}

// Sundays, holidays and substitute holidays: bold on a black-and-white page.
bool RedDay(int colorColumn) {
  return colorColumn == DAY_SUNDAY || colorColumn == DAY_HOLIDAY || colorColumn == DAY_SUBSTITUTE;
}

void DrawGridLines(HDC dc, const std::vector<Box>& boxes, int width, COLORREF colour) {
  // At least one pixel wide, so that a low resolution does not round the line away.
  HPEN pen = CreatePen(PS_SOLID, std::max(1, width), colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // The null brush keeps Rectangle from filling the cells; on the month page the texts are already
  // there when the lines are drawn.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  // Rectangle leaves out its right and bottom edges. The + 1 puts those lines on Right() and
  // Bottom() themselves, so that a cell starting there shares the line instead of getting a second
  // one beside it.
  for (const Box& b : boxes) Rectangle(dc, b.left, b.top, b.Right() + 1, b.Bottom() + 1);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  // The pen can be deleted only after the old one is selected back.
  DeleteObject(pen);
}

// A box too small for its padding becomes zero in size, not negative: width 100 with pad 5 gives
// 90, width 8 gives 0. Write then draws nothing in it.
Box Padded(const Box& b, int pad) {
  return {b.left + pad, b.top + pad, std::max(0, b.width - 2 * pad),
          std::max(0, b.height - 2 * pad)};
}

// The facts of a day, as many to a line as fit the width, a new line for the next.
std::vector<std::wstring> FactLines(const PageWriter& writer, const PageFont& font,
                                    const PrintDayFacts& f, int width) {
  std::vector<std::wstring> lines;
  for (const std::string* part : {&f.rokuyou, &f.lunar, &f.koyomi}) {
    if (part->empty()) continue;
    const std::wstring text = Wide(*part);
    int extent = 0;
    if (!lines.empty()) {
      const std::wstring joined = lines.back() + L' ' + text;
      // Fit returns the text unchanged only when all of it fits, so equality is the test. With
      // width 100, parts 40 and 50 wide share a line if the space takes no more than 10; a third
      // one 30 wide starts the next line.
      if (writer.Fit(font, joined, width, &extent) == joined) {
        lines.back() = joined;
        continue;
      }
    }
    // A part wider than the line by itself is still added whole; Write cuts it when it is drawn.
    lines.push_back(text);
  }
  return lines;
}

// The steps depend on each other: the grid decides the layout, the layout's cell and title sizes
// decide the fonts, and the scene is made from grid, fonts and labels together. Texts are drawn
// from the top down and the grid lines last.
void DrawMonthPage(PageTools& t, const PageArea& area, int year, int month) {
  const SharedViews& views = t.source.views;
  const PrintChoices& choices = t.source.choices;
  MonthGrid grid;
  BuildMonthGrid(views, year, month, grid);
  const MonthPageLayout layout = LayOutMonthPage(area, grid);
  // A page has no selected day, so the first of the month serves as the date for the labels and
  // the scene.
  const DateRecord first{1, month, year, WeekdayOf(year, month, 1), 0, 0};
  const OwnedMonthLabels labels = BuildMonthLabels(*views.dateTp, first, t.localeFlag);
  // This one cell's size sets the text heights for the whole page, which keeps numbers and small
  // texts alike in every cell.
  const Box& cell0 = layout.cells[0][0];
  const int pad = std::max(1, PagePixels(10, area.dpiX));  // 1 mm
  // By the same measure as the pad above, 3 is 0.3 mm.
  const int lineWidth = std::max(1, PagePixels(3, area.dpiX));

  // The title and the weekday names in the calendar's fonts 1 and 2, grown with the page.
  t.fonts = MakeFontSet(t.dc, *views.font, FONT_GROUP_CALENDAR,
                        {cell0.width * 3 / 10, cell0.height * 3 / 10},
                        static_cast<double>(layout.title.width) / kCalendarWidth);
  // Takes only the look of slot 0; the height is six tenths of the title band, 120 pixels for a
  // band of 200. It must follow the assignment of t.fonts, whose handles it reads.
  const auto titleFont = t.writer.Font(t.fonts.Font(0), layout.title.height * 6 / 10, true);
  // The month's scene, as the calendar's window and the preview have theirs: the page
  // reads its sections, grid, fonts and labels from it.
  const MonthScene scene =
      MakeMonthScene(views, grid, t.fonts, first,
                     {area.width, area.height, cell0.width, cell0.height}, labels.View(), 0);
  const std::string_view caption(scene.labels.caption,
                                 static_cast<std::size_t>(std::max(0, scene.labels.captionLength)));
  // Centred in height as well: a band at 50, 200 high, with a line of 140 puts the text at 50 + 60
  // / 2 = 80.
  t.writer.Write(*titleFont, Wide(caption), layout.title,
                 layout.title.top + (layout.title.height - t.writer.LineHeight(*titleFont)) / 2, 1,
                 t.color ? t.colors.TextColor(ITEM_DATE, 0, kBlack) : kBlack);
  const auto nameFont = t.writer.Font(t.fonts.Font(1), layout.weekdays.height * 6 / 10, false);
  const int sps = scene.style->sps;
  for (int c = 0; c < kGridColumns; ++c) {
    const int w = ColumnWeekday(c, sps);
    // Left and width come from the column's first cell, top and height from the weekday band, so
    // each name stands centred over its own column.
    const Box column{layout.cells[c][0].left, layout.weekdays.top, layout.cells[c][0].width,
                     layout.weekdays.height};
    t.writer.Write(*nameFont, Wide(std::string_view(scene.labels.weekdayLabels[w])), column,
                   column.top + (column.height - t.writer.LineHeight(*nameFont)) / 2, 1,
                   DayColour(t, WeekdayColorColumn(w)));
  }

  // The cells' texts: the number, the holiday beside it, the facts and the entries below.
  const auto numberFont = t.writer.Font(t.fonts.Font(2), cell0.height * 22 / 100, false);
  // Used only for the red days of a black-and-white page; on a colour page their colour tells them
  // apart.
  const auto boldNumberFont = t.writer.Font(t.fonts.Font(2), cell0.height * 22 / 100, true);
  // 3 mm, but no more than an eighth of the cell: a cell 160 pixels high limits the small texts to
  // 20.
  const int smallHeight = std::max(1, std::min(PagePixels(30, area.dpiY), cell0.height / 8));
  const auto smallFont = t.writer.Font(t.fonts.Font(4), smallHeight, false);
  const int numberHeight = t.writer.LineHeight(*numberFont);
  const int smallLine = t.writer.LineHeight(*smallFont);
  const GridView view{*scene.grid, month, sps};
  // Indexed below by the day of the month itself, not by day minus one.
  const std::vector<PrintDayFacts> days = GatherPrintMonth(views, choices, year, month);
  std::vector<Box> outlines;
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < layout.rows; ++r) {
      const Box& box = layout.cells[c][r];
      // Added before the checks below skip a cell, so empty cells and those of other months get
      // their outline too.
      outlines.push_back(box);
      // The page shows only the rows the layout kept, while the grid and the cell functions count
      // from the grid's own first row. With firstRow 1, the top row on paper is grid row 1.
      const int gridRow = layout.firstRow + r;
      const int cellDay = grid.cellDay[CellIndex(c, gridRow)];
      if (cellDay <= 0) continue;
      // The line's width is added to the pad, so that thick lines do not eat into the space around
      // the texts.
      const Box inner = Padded(box, pad + lineWidth);
      char dayText[4];
      std::snprintf(dayText, sizeof dayText, "%d", CellDayOfMonth(cellDay));
      // Neighbouring months' days appear only in colour, as grey numbers without facts or entries;
      // on a black-and-white page their cells stay blank.
      if (IsOtherMonthCell(cellDay)) {
        if (t.color)
          t.writer.Write(*numberFont, Wide(dayText), inner, inner.top, 0, kOtherMonthGrey);
        continue;
      }
      const int colorColumn = CellEffectiveClass(view, c, gridRow);
      const bool bold = !t.color && RedDay(colorColumn);
      const COLORREF colour = DayColour(t, colorColumn);
      int numberExtent = 0;
      // Called only for the number's width, which places the texts beside it. It must use the same
      // font as the Write that follows, since bold digits can be wider.
      t.writer.Fit(bold ? *boldNumberFont : *numberFont, Wide(dayText), inner.width, &numberExtent);
      t.writer.Write(bold ? *boldNumberFont : *numberFont, Wide(dayText), inner, inner.top, 0,
                     colour);
      const PrintDayFacts& facts = days[static_cast<std::size_t>(CellDayOfMonth(cellDay))];
      // The holiday's name right of the number, the day-off mark at the right edge.
      const int gap = pad;
      // With inner.width 200, a number 40 wide and a gap of 5, this box starts 45 further right
      // and is 155 wide. A number that fills the cell can make the width negative, which Fit and
      // Write both accept.
      Box beside{inner.left + numberExtent + gap, inner.top, inner.width - numberExtent - gap,
                 numberHeight};
      // The mark is placed before the holiday's name and takes its space from the box, so a long
      // name is cut short instead of running into the mark.
      if (choices.daysOff && CellOverride(view, c, gridRow) == '1') {
        const std::wstring mark = t.localeFlag == 0 ? Wide(Sjis(u8"休").view()) : L"off";
        int markExtent = 0;
        t.writer.Fit(*smallFont, mark, beside.width, &markExtent);
        t.writer.Write(*smallFont, mark, beside, beside.top, 2,
                       t.color ? DayColour(t, DAY_HOLIDAY) : kBlack);
        beside.width = std::max(0, beside.width - markExtent - gap);
      }
      if (!facts.holiday.empty())
        t.writer.Write(*smallFont, Wide(facts.holiday), beside, beside.top, 0, colour);
      int y = inner.top + numberHeight;
      for (const std::wstring& line : FactLines(t.writer, *smallFont, facts, inner.width)) {
        // Facts come before the entries and use up their space; the first line that would cross
        // the bottom ends them.
        if (y + smallLine > inner.Bottom()) break;
        t.writer.Write(*smallFont, line, {inner.left, y, inner.width, smallLine}, y, 0,
                       t.color ? t.colors.TextColor(ITEM_DAY, 0, kBlack) : kBlack);
        y += smallLine;
      }
      // The entries that fit; a last line "他N件" where some do not.
      const int room = std::max(0, (inner.Bottom() - y) / std::max(1, smallLine));
      const int count = static_cast<int>(facts.entries.size());
      // When not all fit, one line is kept for the count of the rest. With room for 3, three
      // entries are all shown; of five, two are shown and the last line stands for the other 3.
      // With room for 1 and two entries, only the count appears.
      const int shown = count <= room ? count : std::max(0, room - 1);
      // y moves on with each entry, so after the loop it is at the free line where the count goes.
      for (int i = 0; i < shown; ++i, y += smallLine)
        t.writer.Write(*smallFont, Wide(facts.entries[static_cast<std::size_t>(i)]),
                       {inner.left, y, inner.width, smallLine}, y, 0, kBlack);
      // Without room for even one line, the hidden entries are not mentioned at all.
      if (shown < count && room > 0)
        t.writer.Write(*smallFont, Wide(MoreEntriesLine(count - shown, t.localeFlag)),
                       {inner.left, y, inner.width, smallLine}, y, 0, kBlack);
    }
  DrawGridLines(t.dc, outlines, lineWidth, t.color ? RGB(96, 96, 96) : kBlack);
}

// The title names one era for the whole year, the one of 30 June. That matters for a year such as
// 2019, when the era changed on 1 May. The result is Shift-JIS, so it has to go through Wide
// before it is drawn.
std::string YearTitle(int year, int localeFlag) {
  int era = 0;
  const int eraYear = GetEraYearOf(year, 6, 30, &era);
  char text[64];
  if (localeFlag == 0) {
    if (era == ERA_WESTERN)
      std::snprintf(text, sizeof text, "%d%s", year, kSjis<u8"年">.c_str());
    else
      std::snprintf(text, sizeof text, "%d%s (%s%d%s)", year, kSjis<u8"年">.c_str(),
                    GetEraName(era, 0), eraYear, kSjis<u8"年">.c_str());
  } else if (era == ERA_WESTERN) {
    std::snprintf(text, sizeof text, "%d", year);
  } else {
    std::snprintf(text, sizeof text, "%d (%s %d)", year, GetEraName(era, localeFlag), eraYear);
  }
  return text;
}

std::string SmallMonthTitle(int month, int localeFlag) {
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  // Months count from 1: month 1 takes index 0 and month 12 takes index 11.
  if (localeFlag != 0) return kMonths[(month - 1) % 12];
  char text[16];
  std::snprintf(text, sizeof text, "%d%s", month, kSjis<u8"月">.c_str());
  return text;
}

// All twelve months share one set of fonts, sized from the first small month. The holiday names
// are gathered while the months are drawn and listed at the end, because their number decides the
// height of a line.
void DrawYearPage(PageTools& t, const PageArea& area, int year) {
  const SharedViews& views = t.source.views;
  const YearPageLayout layout = LayOutYearPage(area);
  // No cell size is given here, unlike on the month page; the text heights are set below from the
  // rows of the small months.
  t.fonts = MakeFontSet(t.dc, *views.font, FONT_GROUP_CALENDAR, {},
                        static_cast<double>(layout.title.width) / kCalendarWidth);
  const auto titleFont = t.writer.Font(t.fonts.Font(0), layout.title.height * 6 / 10, true);
  t.writer.Write(*titleFont, Wide(YearTitle(year, t.localeFlag)), layout.title,
                 layout.title.top + (layout.title.height - t.writer.LineHeight(*titleFont)) / 2, 1,
                 t.color ? t.colors.TextColor(ITEM_DATE, 0, kBlack) : kBlack);
  const int sps = views.style->sps;
  const DateRecord first{1, 1, year, WeekdayOf(year, 1, 1), 0, 0};
  // Only the weekday names are used from these labels; the title comes from YearTitle.
  const OwnedMonthLabels labels = BuildMonthLabels(*views.dateTp, first, t.localeFlag);
  const SmallMonthLayout sample = LayOutSmallMonth(layout.months[0]);
  const int rowHeight = sample.cells[0][0].height;
  const auto dayFont = t.writer.Font(t.fonts.Font(2), rowHeight * 7 / 10, false);
  const auto boldDayFont = t.writer.Font(t.fonts.Font(2), rowHeight * 7 / 10, true);
  const auto nameFont = t.writer.Font(t.fonts.Font(1), rowHeight * 6 / 10, false);
  const auto monthFont = t.writer.Font(t.fonts.Font(0), rowHeight * 8 / 10, true);
  const int dayLine = t.writer.LineHeight(*dayFont);
  std::vector<std::wstring> holidays;
  for (int month = 1; month <= 12; ++month) {
    const SmallMonthLayout m = LayOutSmallMonth(layout.months[month - 1]);
    t.writer.Write(*monthFont, Wide(SmallMonthTitle(month, t.localeFlag)), m.title, m.title.top, 1,
                   t.color ? t.colors.TextColor(ITEM_DATE, 0, kBlack) : kBlack);
    for (int c = 0; c < kGridColumns; ++c) {
      const int w = ColumnWeekday(c, sps);
      t.writer.Write(*nameFont, Wide(std::string_view(labels.weekdayLabels[w])), m.weekdays[c],
                     m.weekdays[c].top, 1, DayColour(t, WeekdayColorColumn(w)));
    }
    MonthGrid grid;
    BuildMonthGrid(views, year, month, grid);
    const GridView view{grid, month, sps};
    int firstRow = 0, rows = 0;
    // Finds where the month's rows start in its grid, so that each small month begins at its own
    // top row.
    MonthRows(grid, &firstRow, &rows);
    // Goes by the days of the month, not by cells, so days of neighbouring months do not appear
    // here even in colour.
    for (int day = 1; day <= GetDaysInMonth(month, year); ++day) {
      const GridCell at = grid.dayCell[day];
      // A day in grid row 3 of a month whose rows start at 1 goes to row 2 of the small month.
      const int r = at.row - firstRow;
      if (r < 0 || r >= kGridRows) continue;
      const int colorColumn = CellEffectiveClass(view, at.column, at.row);
      const bool bold = !t.color && RedDay(colorColumn);
      char text[4];
      std::snprintf(text, sizeof text, "%d", day);
      const Box& cell = m.cells[at.column][r];
      t.writer.Write(bold ? *boldDayFont : *dayFont, Wide(text), cell,
                     cell.top + (cell.height - dayLine) / 2, 1, DayColour(t, colorColumn));
      // The choice governs only the list of names; the day above has already been drawn in its
      // holiday colour or in bold.
      if (!t.source.choices.holidays) continue;
      const std::string holiday = HolidayName(*views.dat, year, month, day);
      if (holiday.empty()) continue;
      char date[16];
      std::snprintf(date, sizeof date, "%d/%d ", month, day);
      holidays.push_back(Wide(date) + Wide(holiday));
    }
  }
  // The holiday names in columns below the months.
  if (holidays.empty()) return;
  constexpr int kColumns = 4;
  // Rounded up, so that four columns are enough: 17 names give (17 + 3) / 4 = 5 to a column,
  // filled 5, 5, 5 and 2. The return above for an empty list keeps this at 1 or more, which the
  // divisions below need.
  const int perColumn = (static_cast<int>(holidays.size()) + kColumns - 1) / kColumns;
  const Box& list = layout.holidays;
  // The names share the height of the list, but a line grows no taller than 5 mm when there are
  // few of them.
  const int lineHeight =
      std::max(1, std::min(list.height / std::max(1, perColumn), PagePixels(50, area.dpiY)));
  const auto listFont = t.writer.Font(t.fonts.Font(4), lineHeight * 8 / 10, false);
  for (std::size_t i = 0; i < holidays.size(); ++i) {
    const int column = static_cast<int>(i) / perColumn, line = static_cast<int>(i) % perColumn;
    // Multiplying before dividing keeps the rounding from adding up: in a list 402 wide, column 3
    // starts at 301, where three widths of 100 would give 300.
    const Box box{list.left + list.width * column / kColumns, list.top + line * lineHeight,
                  list.width / kColumns, lineHeight};
    t.writer.Write(*listFont, holidays[i], box, box.top, 0,
                   t.color ? DayColour(t, DAY_HOLIDAY) : kBlack);
  }
}

}  // namespace

// Checks once for the sections and page measures that both page kinds use without checking again;
// if one is missing or not positive, nothing is drawn. `mirt` alone may be null, and the locale
// flag is then 0.
void DrawPrintPage(HDC dc, const PrintSource& source, const PageArea& area, int page) {
  const SharedViews& v = source.views;
  if (v.style == nullptr || v.color == nullptr || v.font == nullptr || v.dateTp == nullptr ||
      v.path == nullptr || v.dat == nullptr || area.width <= 0 || area.height <= 0 ||
      area.dpiX <= 0 || area.dpiY <= 0)
    return;
  PageTools t{dc,
              PageWriter(dc),
              source,
              PaintColors(COLOR_GROUP_CALENDAR, v.color),
              FontSet(),
              v.mirt != nullptr ? v.mirt->localeFlag : 0,
              source.choices.color};
  // Keeps each text from painting a background rectangle behind its letters. Mode and text colour
  // are put back at the end, since the device context belongs to the caller.
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = GetTextColor(dc);
  int year = 0, month = 0;
  // Turns the page number into the year and month to draw, starting from the month shown; a year
  // page uses only the year.
  PrintPageMonth(source.choices, source.shownYear, source.shownMonth, page, &year, &month);
  if (source.choices.range == PrintRange::Year)
    DrawYearPage(t, area, year);
  else
    DrawMonthPage(t, area, year, month);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}

}  // namespace mirt
