// The printed pages recorded into an enhanced metafile of an A4 page at 300 and 600 dpi and
// read back: every day number once in its cell, the holidays' names, the rokuyou and lunar
// dates where chosen, the first schedule lines and "他N件" of a crowded day, every text
// inside the printable area and its cell, the same layout at both resolutions, and pages
// in black and white with no other colour.
#include "drawing/print_page.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "drawing/font_section.h"
#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "holidays/holiday_table.h"
#include "options/settings_snapshot.h"
#include "schedule/file_names.h"
#include "schedule/month_grid.h"
#include "tests/drawing/metafile_records.h"

using namespace mirt;
using namespace drawingtest;

namespace {

constexpr PageArea kA4At300{2479, 3508, 300, 300};
constexpr PageArea kA4At600{4958, 7016, 600, 600};
constexpr int kCrowdedDay = 13, kCrowdedLines = 14;

std::wstring W(const char* utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n > 0 ? n - 1 : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, w.data(), n);
  return w;
}

// A program folder of its own: default settings, the shipped holidays, a schedule file of
// May 2026 with two entries on the 20th and a crowded 13th.
class PrintPage : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / "mirt-print-page";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const std::string program = (dir_ / "Mirt.exe").string();
    const SharedViews views = s_->Views();
    ReadSettingsSnapshot(FileProfileStore(), program.c_str(), SettingsMetrics{19, 17}, views);
    CompleteFontSection(nullptr, s_->font, FONT_GROUP_CALENDAR);
    LoadHolidays(MIRT_DATA_DIR "/Holiday.Dat", s_->dat);
    std::string text = ":13\r\n";
    for (int i = 1; i <= kCrowdedLines; ++i) text += "plan " + std::to_string(i) + "\r\n";
    text += ":20\r\nmeeting\r\ndentist\r\n";
    std::ofstream(FamilyFileName(s_->path, FAMILY_ONE_OFF, 2026, 5), std::ios::binary) << text;
    source_.views = views;
    source_.shownYear = 2026;
    source_.shownMonth = 5;
    source_.choices.lunar = true;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  MetafileRecords Record(const PageArea& area, int page = 0) {
    return RecordDrawing(nullptr, area.width, area.height,
                         [&](HDC dc) { DrawPrintPage(dc, source_, area, page); });
  }
  MonthPageLayout Layout(const PageArea& area) {
    MonthGrid g;
    BuildMonthGrid(s_->Views(), 2026, 5, g);
    return LayOutMonthPage(area, g);
  }
  // The box of day d of May 2026 on the page.
  Box CellOf(const MonthPageLayout& l, int day) {
    MonthGrid g;
    BuildMonthGrid(s_->Views(), 2026, 5, g);
    const GridCell c = g.dayCell[day];
    return l.cells[c.column][c.row - l.firstRow];
  }

  std::filesystem::path dir_;
  std::unique_ptr<LocalSections> s_ = std::make_unique<LocalSections>();
  PrintSource source_;
};

bool InsideBox(const TextRecord& t, const Box& b) {
  return t.at.x >= b.left && t.at.x + t.width <= b.Right() && t.at.y >= b.top &&
         t.at.y + std::abs(t.height) <= b.Bottom();
}

const TextRecord* Find(const MetafileRecords& r, const std::wstring& text) {
  for (const TextRecord& t : r.texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST_F(PrintPage, EveryDayOnceInItsCellWithItsFactsAndEntries) {
  for (const PageArea& area : {kA4At300, kA4At600}) {
    const MetafileRecords r = Record(area);
    const MonthPageLayout l = Layout(area);
    ASSERT_GT(r.texts.size(), 31u);
    for (int day = 1; day <= 31; ++day) {
      const std::wstring number = std::to_wstring(day);
      int inCell = 0;
      for (const TextRecord& t : r.texts)
        if (t.text == number && InsideBox(t, CellOf(l, day))) ++inCell;
      EXPECT_EQ(inCell, 1) << "day " << day << " at " << area.dpiX;
    }
    struct Named {
      int day;
      const char* text;
    } named[] = {{3, "憲法記念日"}, {4, "みどりの日"}, {5, "こどもの日"}, {6, "振替休日"}};
    for (const Named& n : named) {
      const TextRecord* t = Find(r, W(n.text));
      ASSERT_NE(t, nullptr) << n.text;
      EXPECT_TRUE(InsideBox(*t, CellOf(l, n.day))) << n.text;
    }
    // The facts: rokuyou and the lunar date (2026-05-13: 大安, 旧3月27日), whole.
    for (const char* fact : {"大安", "旧3月27日"}) {
      bool found = false;
      for (const TextRecord& t : r.texts)
        found = found || (t.text.find(W(fact)) != std::wstring::npos &&
                          InsideBox(t, CellOf(l, kCrowdedDay)));
      EXPECT_TRUE(found) << fact;
    }
    // The crowded day: its first lines, then "他N件" for the rest; all inside the cell.
    int shown = 0;
    for (int i = 1; i <= kCrowdedLines; ++i)
      if (const TextRecord* t = Find(r, W(("plan " + std::to_string(i)).c_str()))) {
        EXPECT_TRUE(InsideBox(*t, CellOf(l, kCrowdedDay))) << i;
        EXPECT_EQ(i, shown + 1) << "the first lines, in order";
        ++shown;
      }
    EXPECT_GT(shown, 0);
    ASSERT_LT(shown, kCrowdedLines);
    const TextRecord* more =
        Find(r, W(("他" + std::to_string(kCrowdedLines - shown) + "件").c_str()));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(InsideBox(*more, CellOf(l, kCrowdedDay)));
    ASSERT_NE(Find(r, L"meeting"), nullptr);
    EXPECT_TRUE(InsideBox(*Find(r, L"dentist"), CellOf(l, 20)));
    for (const TextRecord& t : r.texts)
      EXPECT_TRUE(InsideBox(t, {0, 0, area.width, area.height})) << "outside the page";
  }
}

TEST_F(PrintPage, NoTextOverAnotherCellOrPastItsClip) {
  const MetafileRecords r = Record(kA4At300);
  for (const TextRecord& t : r.texts) {
    ASSERT_TRUE(t.clipped);
    EXPECT_TRUE(InsideBox(
        t, {t.clip.left, t.clip.top, t.clip.right - t.clip.left, t.clip.bottom - t.clip.top}))
        << "a text wider than its box";
  }
}

TEST_F(PrintPage, TheSameLayoutAtBothResolutions) {
  const MetafileRecords a = Record(kA4At300), b = Record(kA4At600);
  int compared = 0;
  for (int day = 1; day <= 31; ++day) {
    const TextRecord* p = Find(a, std::to_wstring(day));
    const TextRecord* q = Find(b, std::to_wstring(day));
    ASSERT_TRUE(p != nullptr && q != nullptr) << day;
    EXPECT_NEAR(q->at.x, 2 * p->at.x, 4) << day;
    EXPECT_NEAR(q->at.y, 2 * p->at.y, 4) << day;
    EXPECT_NEAR(std::abs(q->height), 2 * std::abs(p->height), 3) << day;
    ++compared;
  }
  EXPECT_EQ(compared, 31);
}

TEST_F(PrintPage, BlackAndWhitePagesHaveNoOtherColour) {
  source_.choices.color = false;
  for (PrintRange range : {PrintRange::Month, PrintRange::Year}) {
    source_.choices.range = range;
    const MetafileRecords r = Record(kA4At300);
    ASSERT_FALSE(r.texts.empty());
    for (COLORREF c : r.colors)
      EXPECT_TRUE(c == RGB(0, 0, 0) || c == RGB(255, 255, 255)) << std::hex << c;
    for (const TextRecord& t : r.texts) EXPECT_EQ(t.color, RGB(0, 0, 0)) << std::hex << t.color;
  }
  // Holidays and Sundays bold instead of red.
  source_.choices.range = PrintRange::Month;
  const MetafileRecords r = Record(kA4At300);
  EXPECT_GE(Find(r, L"3")->weight, FW_BOLD);  // a Sunday and 憲法記念日
  EXPECT_GE(Find(r, L"6")->weight, FW_BOLD);  // 振替休日
  EXPECT_LT(Find(r, L"7")->weight, FW_BOLD);  // a Thursday
}

TEST_F(PrintPage, TheYearShowsTwelveMonthsAndItsHolidaysByName) {
  source_.choices.range = PrintRange::Year;
  for (const PageArea& area : {kA4At300, PageArea{3508, 2479, 300, 300}, kA4At600}) {
    const MetafileRecords r = Record(area);
    for (int m = 1; m <= 12; ++m) EXPECT_NE(Find(r, std::to_wstring(m) + W("月")), nullptr) << m;
    for (const char* name : {"1/1 元日", "2/11 建国記念の日", "5/6 振替休日", "11/23 勤労感謝の日"})
      EXPECT_NE(Find(r, W(name)), nullptr) << name;
    int days = 0;
    for (const TextRecord& t : r.texts) {
      if (t.text == L"31") ++days;
      EXPECT_TRUE(InsideBox(t, {0, 0, area.width, area.height}));
    }
    EXPECT_EQ(days, 7);  // January, March, May, July, August, October, December
  }
}

}  // namespace
