// The names of the koyomi's facts: the 24 terms, the moon's phases, the 60 干支 and the
// 雑節 joined by "・", in Shift-JIS for the exports and the Japanese texts, romanized for
// the English ones.
#include <array>
#include <string>

#include "engine/texts/koyomi_text.h"

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"

using namespace mirt;

namespace {

// Term i is the Sun's longitude 15 i.
constexpr SjisLiteral<7> kSolarTermNames[24] = {
    Sjis(u8"春分"), Sjis(u8"清明"), Sjis(u8"穀雨"), Sjis(u8"立夏"), Sjis(u8"小満"),
    Sjis(u8"芒種"), Sjis(u8"夏至"), Sjis(u8"小暑"), Sjis(u8"大暑"), Sjis(u8"立秋"),
    Sjis(u8"処暑"), Sjis(u8"白露"), Sjis(u8"秋分"), Sjis(u8"寒露"), Sjis(u8"霜降"),
    Sjis(u8"立冬"), Sjis(u8"小雪"), Sjis(u8"大雪"), Sjis(u8"冬至"), Sjis(u8"小寒"),
    Sjis(u8"大寒"), Sjis(u8"立春"), Sjis(u8"雨水"), Sjis(u8"啓蟄"),
};

// Indexed by moonPhase 0..3, in step with kMoonPhasesEnglish. Each name is two characters of three
// UTF-8 bytes plus the NUL, which matches the 7 of the element type.
constexpr SjisLiteral<7> kMoonPhaseNames[4] = {Sjis(u8"新月"), Sjis(u8"上弦"), Sjis(u8"満月"),
                                                Sjis(u8"下弦")};

// These names differ in length, so each is a literal of its own instead of an element of one
// SjisLiteral array. kZassetsuNames keeps pointers to them, which stay valid because
// namespace-scope constants live as long as the program.
constexpr auto kSetsubun = Sjis(u8"節分");
constexpr auto kHiganIri = Sjis(u8"彼岸入り");
constexpr auto kShanichi = Sjis(u8"社日");
constexpr auto kHiganAke = Sjis(u8"彼岸明け");
constexpr auto kHachijuhachiya = Sjis(u8"八十八夜");
constexpr auto kNyubai = Sjis(u8"入梅");
constexpr auto kHangesho = Sjis(u8"半夏生");
constexpr auto kDoyoIri = Sjis(u8"土用入り");
constexpr auto kDoyoUshi = Sjis(u8"土用の丑の日");
constexpr auto kNihyakutoka = Sjis(u8"二百十日");
constexpr auto kNihyakuhatsuka = Sjis(u8"二百二十日");
constexpr auto kJoiner = Sjis(u8"・");

// In the order of the KOYOMI_* bits.
constexpr const char* kZassetsuNames[KOYOMI_ZASSETSU_COUNT] = {
    kSetsubun, kHiganIri, kShanichi,  kHiganAke,    kHachijuhachiya, kNyubai,
    kHangesho, kDoyoIri,  kDoyoUshi, kNihyakutoka, kNihyakuhatsuka,
};

// Both strings are packed without separators and every character takes two Shift-JIS bytes, so
// character n starts at byte 2n. BuildSexagenaryNames relies on that and on the order of the
// characters.
constexpr auto kStems = Sjis(u8"甲乙丙丁戊己庚辛壬癸");
constexpr auto kBranches = Sjis(u8"子丑寅卯辰巳午未申酉戌亥");

// "甲子" .. "癸亥": the stem of index mod 10 and the branch of index mod 12, two bytes each.
constexpr std::array<std::array<char, 5>, 60> BuildSexagenaryNames() {
  // The braces zero the array. The loop fills four bytes of each entry, so the fifth stays NUL and
  // data() can be handed out as a C string.
  std::array<std::array<char, 5>, 60> names{};
  // For i = 10 the stem is 10 mod 10 = 0, bytes 0 and 1, and the branch is 10 mod 12 = 10, bytes
  // 20 and 21, which gives "甲戌".
  for (int i = 0; i < 60; ++i) {
    names[i][0] = kStems.bytes[2 * (i % 10)];
    names[i][1] = kStems.bytes[2 * (i % 10) + 1];
    names[i][2] = kBranches.bytes[2 * (i % 12)];
    names[i][3] = kBranches.bytes[2 * (i % 12) + 1];
  }
  return names;
}
constexpr auto kSexagenaryNames = BuildSexagenaryNames();

// Must keep the order of kSolarTermNames, since one index picks from either table: 6 is 夏至 and
// "Geshi", at longitude 90.
constexpr const char* kSolarTermsEnglish[24] = {
    "Shunbun", "Seimei",  "Kokuu",  "Rikka",    "Shoman",   "Boshu",  "Geshi",   "Shousho",
    "Taisho",  "Risshu",  "Shosho", "Hakuro",   "Shubun",   "Kanro",  "Soko",    "Ritto",
    "Shosetsu", "Taisetsu", "Toji", "Shokan",   "Daikan",   "Risshun", "Usui",   "Keichitsu",
};
constexpr const char* kMoonPhasesEnglish[4] = {"new moon", "first quarter", "full moon",
                                               "last quarter"};
// Runs parallel to kZassetsuNames, bit by bit. A new bit needs a name in both tables, because an
// element without an initialiser would be a null pointer.
constexpr const char* kZassetsuEnglish[KOYOMI_ZASSETSU_COUNT] = {
    "Setsubun",  "Higan begins", "Shanichi",    "Higan ends",   "Hachiju-hachiya", "Nyubai",
    "Hangesho",  "Doyo begins",  "Doyo ox day", "Nihyaku-toka", "Nihyaku-hatsuka",
};
constexpr const char* kStemsEnglish[10] = {"kinoe", "kinoto",     "hinoe", "hinoto",  "tsuchinoe",
                                           "tsuchinoto", "kanoe", "kanoto", "mizunoe", "mizunoto"};
constexpr const char* kBranchesEnglish[12] = {"ne",  "ushi",    "tora", "u",    "tatsu", "mi",
                                              "uma", "hitsuji", "saru", "tori", "inu",   "i"};

}  // namespace

namespace mirt::texts {

std::string KoyomiText(const DayKoyomi& facts, bool english) {
  const std::string joiner = english ? ", " : kJoiner.c_str();
  std::string s;
  // The joiner goes in only when something is already there, so a missing term or phase leaves no
  // stray separator. Term 6 with phase 2 and no 雑節 gives "Geshi, full moon" in English.
  auto add = [&](const char* part) {
    if (!s.empty()) s += joiner;
    s += part;
  };
  // A value outside 0..23 counts as no term and adds nothing; the phase below is treated the same
  // way.
  if (facts.solarTerm >= 0 && facts.solarTerm < 24)
    add(english ? kSolarTermsEnglish[facts.solarTerm] : kSolarTermNames[facts.solarTerm].c_str());
  // Several bits may be set for one day, so the loop tests them all and writes the names in bit
  // order: bits 0 and 7 give "Setsubun, Doyo begins".
  for (int i = 0; i < KOYOMI_ZASSETSU_COUNT; ++i) {
    if (facts.zassetsu & (1 << i)) add(english ? kZassetsuEnglish[i] : kZassetsuNames[i]);
  }
  if (facts.moonPhase >= 0 && facts.moonPhase < 4)
    add(english ? kMoonPhasesEnglish[facts.moonPhase] : kMoonPhaseNames[facts.moonPhase].c_str());
  return s;
}

// English is put together on each call from the two romanized tables: 13 takes stem 3 and branch
// 1, "hinoto-ushi". Japanese copies the ready-made table entry.
std::string SexagenaryText(int sexagenary, bool english) {
  if (sexagenary < 0 || sexagenary >= 60) return "";
  if (!english) return kSexagenaryNames[sexagenary].data();
  return std::string(kStemsEnglish[sexagenary % 10]) + "-" + kBranchesEnglish[sexagenary % 12];
}

}  // namespace mirt::texts

extern "C" {

// The pointer refers to a constant table, so the caller must not free it. An index out of range
// yields an empty string, never null; the two getters below follow the same rule.
const char* GetSolarTermName(int solarTerm) {
  return solarTerm >= 0 && solarTerm < 24 ? kSolarTermNames[solarTerm].c_str() : "";
}

const char* GetMoonPhaseName(int moonPhase) {
  return moonPhase >= 0 && moonPhase < 4 ? kMoonPhaseNames[moonPhase].c_str() : "";
}

const char* GetSexagenaryName(int sexagenary) {
  return sexagenary >= 0 && sexagenary < 60 ? kSexagenaryNames[sexagenary].data() : "";
}

// Writes the same Japanese list as the 雑節 part of KoyomiText, but straight into the caller's
// buffer, one append at a time, each bounded by size.
int FormatZassetsu(int zassetsu, char* out, int size) {
  if (out == nullptr || size < 1) return 0;
  // The buffer has to start as an empty string because the appends extend what it holds. With no
  // known bit set, this is also the result, with length 0.
  out[0] = '\0';
  int length = 0;
  bool first = true;
  for (int i = 0; i < KOYOMI_ZASSETSU_COUNT; ++i) {
    if ((zassetsu & (1 << i)) == 0) continue;
    // The length is replaced by each append's result, not added up, so the value returned is the
    // one from the last append.
    if (!first) length = AppendCut(out, static_cast<std::size_t>(size), kJoiner.view());
    length = AppendCut(out, static_cast<std::size_t>(size), kZassetsuNames[i]);
    first = false;
  }
  return length;
}

}  // extern "C"
