// The koyomi's facts through the engine's exports: known days, the 雑節 derived by their
// definitions from the day's terms and 干支 over every year served, the moon's phases and
// age from day to day, 干支 over the whole range, empty facts outside, and the names.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "engine/base/sjis_literal.h"
#include "engine/mirtcore.h"

namespace {

using mirt::Sjis;

DayKoyomi Facts(int year, int month, int day) {
  DayKoyomi k{};
  EXPECT_EQ(GetDayKoyomi(year, month, day, &k), 1) << year << "-" << month << "-" << day;
  return k;
}

std::string Zassetsu(int bits) {
  char text[96];
  FormatZassetsu(bits, text, sizeof text);
  return text;
}

constexpr int kRisshun = 21, kShunbun = 0, kShubun = 12, kTouji = 18;

TEST(Koyomi, KnownDays) {
  // 干支 of days the almanacs print: 2024-01-01 甲子, 2000-01-01 戊午, and the 土用の丑の日
  // of 2024 (07-24, 08-05) and 2025 (07-19, 07-31).
  EXPECT_STREQ(GetSexagenaryName(Facts(2024, 1, 1).sexagenary), Sjis(u8"甲子"));
  EXPECT_STREQ(GetSexagenaryName(Facts(2000, 1, 1).sexagenary), Sjis(u8"戊午"));
  EXPECT_STREQ(GetSexagenaryName(Facts(2024, 7, 24).sexagenary), Sjis(u8"己丑"));
  EXPECT_STREQ(GetSexagenaryName(Facts(2024, 8, 5).sexagenary), Sjis(u8"辛丑"));
  EXPECT_STREQ(GetSexagenaryName(Facts(2025, 7, 19).sexagenary), Sjis(u8"己丑"));
  EXPECT_STREQ(GetSexagenaryName(Facts(2025, 7, 31).sexagenary), Sjis(u8"辛丑"));

  // 節分 on February 2 in 2021 and 2025, and before 2021 last in 1897; on February 4 in
  // 1984, the last time 立春 fell on the 5th.
  const struct {
    int year, month, day, term, zassetsu;
  } days[] = {
      {2021, 2, 2, -1, KOYOMI_SETSUBUN},  {2021, 2, 3, kRisshun, 0},
      {2025, 2, 2, -1, KOYOMI_SETSUBUN},  {1897, 2, 2, -1, KOYOMI_SETSUBUN},
      {1984, 2, 4, -1, KOYOMI_SETSUBUN},  {1984, 2, 5, kRisshun, 0},
      {2024, 3, 20, kShunbun, 0},         {2024, 9, 22, kShubun, 0},
      {2024, 12, 21, kTouji, 0},          {2024, 3, 17, -1, KOYOMI_HIGAN_IRI},
      {2024, 3, 15, -1, KOYOMI_SHANICHI}, {2024, 9, 21, -1, KOYOMI_SHANICHI},
      {2024, 5, 1, -1, KOYOMI_HACHIJUHACHIYA | KOYOMI_DOYO_USHI},
      {2024, 6, 10, -1, KOYOMI_NYUBAI},   {2024, 7, 1, -1, KOYOMI_HANGESHO},
      {2024, 7, 19, -1, KOYOMI_DOYO_IRI}, {2024, 7, 24, -1, KOYOMI_DOYO_USHI},
      {2024, 8, 5, -1, KOYOMI_DOYO_USHI}, {2024, 8, 31, -1, KOYOMI_NIHYAKUTOKA},
      {2024, 9, 10, -1, KOYOMI_NIHYAKUHATSUKA},
  };
  for (const auto& c : days) {
    const DayKoyomi k = Facts(c.year, c.month, c.day);
    EXPECT_EQ(k.solarTerm, c.term) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(k.zassetsu, c.zassetsu) << c.year << "-" << c.month << "-" << c.day;
  }

  // The moon of January 2024: new 11th (20:57 JST), first quarter 18th, full 26th, last
  // quarter 4th; the age at noon of the 11th is the old moon's, of the 12th 0.6.
  EXPECT_EQ(Facts(2024, 1, 4).moonPhase, 3);
  EXPECT_EQ(Facts(2024, 1, 11).moonPhase, 0);
  EXPECT_EQ(Facts(2024, 1, 18).moonPhase, 1);
  EXPECT_EQ(Facts(2024, 1, 26).moonPhase, 2);
  EXPECT_EQ(Facts(2024, 1, 10).moonPhase, -1);
  EXPECT_EQ(Facts(2024, 1, 11).moonAgeTenths, 291);
  EXPECT_EQ(Facts(2024, 1, 12).moonAgeTenths, 6);
  // The new moon of 2000-01-06 18:14 UT is on the 7th in JST.
  EXPECT_EQ(Facts(2000, 1, 6).moonPhase, -1);
  EXPECT_EQ(Facts(2000, 1, 7).moonPhase, 0);
}

// Every day of the years served, in order, with its civil date.
struct Day {
  mirt::CivilDate date;
  DayKoyomi facts;
};

const std::vector<Day>& ServedDays() {
  static const std::vector<Day> days = [] {
    std::vector<Day> out;
    for (int year = 1873; year <= 2100; ++year) {
      for (int month = 1; month <= 12; ++month) {
        DayKoyomi month_facts[31];
        const int n = GetMonthKoyomi(year, month, month_facts, 31);
        EXPECT_EQ(n, mirt::DaysInMonth(year, month));
        for (int d = 0; d < n; ++d) out.push_back({{year, month, d + 1}, month_facts[d]});
      }
    }
    return out;
  }();
  return days;
}

TEST(Koyomi, TheMonthCallGivesEachDaysFacts) {
  for (const Day& d : ServedDays()) {
    const DayKoyomi one = Facts(static_cast<int>(d.date.year), d.date.month, d.date.day);
    ASSERT_EQ(one.solarTerm, d.facts.solarTerm);
    ASSERT_EQ(one.zassetsu, d.facts.zassetsu);
    ASSERT_EQ(one.moonPhase, d.facts.moonPhase);
    ASSERT_EQ(one.moonAgeTenths, d.facts.moonAgeTenths);
    ASSERT_EQ(one.sexagenary, d.facts.sexagenary);
  }
  DayKoyomi small[30];
  EXPECT_EQ(GetMonthKoyomi(2024, 1, small, 30), 0);
  EXPECT_EQ(GetMonthKoyomi(2024, 2, small, 30), 29);
  EXPECT_EQ(GetMonthKoyomi(2024, 13, small, 30), 0);
  EXPECT_EQ(GetMonthKoyomi(2024, 2, nullptr, 30), 0);
}

// The 雑節 by their definitions, from the terms and the 干支 the facts give: each year has
// each term once, and 入梅, 半夏生 and four 土用入り where their longitudes put them.
TEST(Koyomi, ZassetsuFollowTheirDefinitions) {
  const auto& days = ServedDays();
  std::size_t i = 0;
  while (i < days.size()) {
    const int year = static_cast<int>(days[i].date.year);
    std::size_t end = i;
    std::map<int, std::size_t> term;  // term -> index of its day
    std::vector<std::size_t> doyo, nyubai, hangesho;
    for (; end < days.size() && days[end].date.year == year; ++end) {
      const DayKoyomi& f = days[end].facts;
      if (f.solarTerm >= 0) {
        ASSERT_EQ(term.count(f.solarTerm), 0u) << year << " term " << f.solarTerm;
        term[f.solarTerm] = end;
      }
      if (f.zassetsu & KOYOMI_DOYO_IRI) doyo.push_back(end);
      if (f.zassetsu & KOYOMI_NYUBAI) nyubai.push_back(end);
      if (f.zassetsu & KOYOMI_HANGESHO) hangesho.push_back(end);
    }
    ASSERT_EQ(term.size(), 24u) << year;
    ASSERT_EQ(doyo.size(), 4u) << year;
    ASSERT_EQ(nyubai.size(), 1u) << year;
    ASSERT_EQ(hangesho.size(), 1u) << year;
    // 入梅 (80) between 芒種 (75) and 夏至 (90); 半夏生 (100) between 夏至 and 小暑 (105);
    // each 土用入り (27, 117, 207, 297) 17..20 days before 立夏, 立秋, 立冬 and 立春.
    EXPECT_GT(nyubai[0], term[5]);
    EXPECT_LT(nyubai[0], term[6]);
    EXPECT_GT(hangesho[0], term[6]);
    EXPECT_LT(hangesho[0], term[7]);
    const int seasonStarts[4] = {21, 3, 9, 15};  // in the order of the year: 297, 27, 117, 207
    for (int s = 0; s < 4; ++s) {
      const std::size_t gap = term[seasonStarts[s]] - doyo[s];
      EXPECT_TRUE(gap >= 17 && gap <= 20) << year << " 土用 " << s << ": " << gap;
    }

    std::vector<int> expected(end - i, 0);
    auto mark = [&](std::size_t at, int bit) {
      ASSERT_TRUE(at >= i && at < end) << year;
      expected[at - i] |= bit;
    };
    mark(term[kRisshun] - 1, KOYOMI_SETSUBUN);
    mark(term[kRisshun] + 87, KOYOMI_HACHIJUHACHIYA);
    mark(term[kRisshun] + 209, KOYOMI_NIHYAKUTOKA);
    mark(term[kRisshun] + 219, KOYOMI_NIHYAKUHATSUKA);
    for (int equinox : {kShunbun, kShubun}) {
      const std::size_t e = term[equinox];
      mark(e - 3, KOYOMI_HIGAN_IRI);
      mark(e + 3, KOYOMI_HIGAN_AKE);
      // The nearest 戊 (stem 4) day; of two at the same distance the earlier.
      for (int distance = 0; distance <= 5; ++distance) {
        if (days[e - distance].facts.sexagenary % 10 == 4) {
          mark(e - distance, KOYOMI_SHANICHI);
          break;
        }
        if (days[e + distance].facts.sexagenary % 10 == 4) {
          mark(e + distance, KOYOMI_SHANICHI);
          break;
        }
      }
    }
    mark(nyubai[0], KOYOMI_NYUBAI);
    mark(hangesho[0], KOYOMI_HANGESHO);
    for (int s = 0; s < 4; ++s) {
      mark(doyo[s], KOYOMI_DOYO_IRI);
      for (std::size_t d = doyo[s]; d < term[seasonStarts[s]]; ++d) {
        if (days[d].facts.sexagenary % 12 == 1) mark(d, KOYOMI_DOYO_USHI);  // 丑
      }
    }
    for (std::size_t d = i; d < end; ++d) {
      ASSERT_EQ(days[d].facts.zassetsu, expected[d - i])
          << days[d].date.year << "-" << days[d].date.month << "-" << days[d].date.day;
    }
    i = end;
  }
}

// The phases come in their order a quarter month apart; the age grows by a day from noon
// to noon and starts again at most one day (rounded) on or just after a new moon day.
TEST(Koyomi, MoonPhasesAndAgeFromDayToDay) {
  const auto& days = ServedDays();
  int lastPhase = -1;
  std::size_t lastPhaseDay = 0;
  int phases = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DayKoyomi& f = days[i].facts;
    ASSERT_GE(f.moonAgeTenths, 0) << i;
    ASSERT_LT(f.moonAgeTenths, 300) << i;
    if (f.moonPhase >= 0) {
      if (lastPhase >= 0) {
        EXPECT_EQ(f.moonPhase, (lastPhase + 1) % 4) << days[i].date.year << "-" << days[i].date.month;
        EXPECT_GE(i - lastPhaseDay, 5u);
        EXPECT_LE(i - lastPhaseDay, 9u);
      }
      lastPhase = f.moonPhase;
      lastPhaseDay = i;
      ++phases;
    }
    if (i == 0) continue;
    const DayKoyomi& before = days[i - 1].facts;
    if (f.moonAgeTenths == before.moonAgeTenths + 10) continue;
    EXPECT_LE(f.moonAgeTenths, 10) << days[i].date.year << "-" << days[i].date.month << "-" << days[i].date.day;
    EXPECT_TRUE(f.moonPhase == 0 || before.moonPhase == 0) << i;
  }
  EXPECT_GT(phases, 4 * 2800);
}

TEST(Koyomi, SexagenaryRunsUnbrokenOverTheWholeRange) {
  int previous = -1;
  for (int year = 1582; year <= 9999; ++year) {
    for (int month = year == 1582 ? 10 : 1; month <= 12; ++month) {
      DayKoyomi facts[31];
      const int n = GetMonthKoyomi(year, month, facts, 31);
      ASSERT_EQ(n, mirt::DaysInMonth(year, month));
      for (int d = year == 1582 && month == 10 ? 14 : 0; d < n; ++d) {
        if (previous >= 0) {
          ASSERT_EQ(facts[d].sexagenary, (previous + 1) % 60) << year;
        }
        previous = facts[d].sexagenary;
      }
    }
  }
}

TEST(Koyomi, EmptyFactsOutsideTheYearsServedAndForBadDates) {
  for (const auto& c : {std::array<int, 3>{1872, 12, 31}, {2101, 1, 1}, {1582, 10, 15},
                        {9999, 12, 31}}) {
    const DayKoyomi k = Facts(c[0], c[1], c[2]);
    EXPECT_EQ(k.solarTerm, -1);
    EXPECT_EQ(k.zassetsu, 0);
    EXPECT_EQ(k.moonPhase, -1);
    EXPECT_EQ(k.moonAgeTenths, -1);
    EXPECT_GE(k.sexagenary, 0);  // 干支 holds for every day of the range
  }
  EXPECT_NE(Facts(1873, 1, 1).moonAgeTenths, -1);
  EXPECT_NE(Facts(2100, 12, 31).moonAgeTenths, -1);
  for (const auto& c : {std::array<int, 3>{1582, 10, 14}, {2024, 2, 30}, {2024, 13, 1},
                        {10000, 1, 1}, {-5, 1, 1}, {2024, 1, 0}}) {
    DayKoyomi k{7, 7, 7, 7, 7};
    EXPECT_EQ(GetDayKoyomi(c[0], c[1], c[2], &k), 0);
    EXPECT_EQ(k.solarTerm, -1);
    EXPECT_EQ(k.zassetsu, 0);
    EXPECT_EQ(k.moonPhase, -1);
    EXPECT_EQ(k.moonAgeTenths, -1);
    EXPECT_EQ(k.sexagenary, -1);
  }
  EXPECT_EQ(GetDayKoyomi(2024, 1, 1, nullptr), 1);
}

TEST(Koyomi, Names) {
  EXPECT_STREQ(GetSolarTermName(0), Sjis(u8"春分"));
  EXPECT_STREQ(GetSolarTermName(21), Sjis(u8"立春"));
  EXPECT_STREQ(GetSolarTermName(23), Sjis(u8"啓蟄"));
  EXPECT_STREQ(GetSolarTermName(-1), "");
  EXPECT_STREQ(GetSolarTermName(24), "");
  EXPECT_STREQ(GetMoonPhaseName(0), Sjis(u8"新月"));
  EXPECT_STREQ(GetMoonPhaseName(3), Sjis(u8"下弦"));
  EXPECT_STREQ(GetMoonPhaseName(4), "");
  EXPECT_STREQ(GetSexagenaryName(59), Sjis(u8"癸亥"));
  EXPECT_STREQ(GetSexagenaryName(60), "");
  EXPECT_EQ(Zassetsu(KOYOMI_HACHIJUHACHIYA | KOYOMI_DOYO_USHI),
            std::string(Sjis(u8"八十八夜・土用の丑の日")));
  EXPECT_EQ(Zassetsu(0), "");
  char cut[7];
  EXPECT_EQ(FormatZassetsu(KOYOMI_DOYO_USHI, cut, sizeof cut), 6);
  EXPECT_STREQ(cut, Sjis(u8"土用の"));
  EXPECT_EQ(FormatZassetsu(KOYOMI_SETSUBUN, nullptr, 8), 0);
}

}  // namespace
