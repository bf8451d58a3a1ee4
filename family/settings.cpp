// Reading the settings files into the shared sections, with every default.
#include "family/settings.h"

#include <cstdio>
#include <cstring>

#include "engine/base/paths.h"
#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"

namespace mirt {
namespace {

// Builds the program's file paths from its own location and then reads the settings into the
// sections, with a default for every key. FillSettingsSections gives the order: ComposePaths comes
// first, because the readers find their ini files in the Path section and ReadDirectorySettings
// takes the composed folders as defaults. Only a program path that does not fit stops the fill; a
// path setting that is too long is collected and reported, and reading goes on.
constexpr int kNumberBuffer = 8;
// Room for one character and its NUL, so a menu switch is a single digit.
constexpr int kSwitchBuffer = 2;
constexpr int kCaptionBuffer = 80;
// Larger than a slot, so that a path setting that does not fit can be told from one that does.
constexpr int kPathProbe = 1024;

// A default is text and goes through the same parse as a stored value. bufferSize must not exceed
// kNumberBuffer, the real size of the local buffer.
int ReadNumber(const ProfileStore& p, const char* file, const char* section, const char* key,
               const char* fallback, int bufferSize = kNumberBuffer) {
  char text[kNumberBuffer] = {};
  p.ReadString(file, section, key, fallback, text, bufferSize);
  return ParseDecimal(text);
}

// Copies each name into its fixed-size slot of a key-name table.
template <std::size_t N, std::size_t W>
void CopyKeyNames(char (&slots)[N][W], const char* const (&names)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    // Clears the whole slot, so no old bytes stay behind a short name such as "mon" in a 6-byte
    // slot.
    std::memset(slots[i], 0, W);
    CopyCut(slots[i], W, names[i]);
  }
}

// The length excludes the NUL, so 259 bytes fit and 260 do not.
bool FitsSlot(std::size_t length) { return length < static_cast<std::size_t>(kPathSlot); }

}  // namespace

bool ComposePaths(const char* programFile, PathSection& path, EnvSection& env) {
  const std::string file = programFile ? programFile : "";
  const std::size_t cut = file.rfind(kPathSeparator);
  // A bare file name without a separator, or a null programFile, gives the current folder ".".
  const std::string dir = cut == std::string::npos ? std::string(".") : file.substr(0, cut);
  struct Composed {
    char* slot;
    const char* suffix;
  } names[] = {
      {path.colPattern, "*.col"},           {path.sclPattern, "*.scl"},
      {path.calendarIni, "Mirt.ini"},       {path.scheduleEditorIni, "Pelk.ini"},
      {path.birthdayEditorIni, "Dovn.ini"}, {path.listIni, "Quib.ini"},
      {path.holidayFile, "Holiday.Dat"},    {path.customizerExe, "MirtCust.EXE"},
      {path.scheduleEditorExe, "Pelk.EXE"}, {path.birthdayEditorExe, "Dovn.EXE"},
      {path.dayOffStem, "DOff"},            {env.birthdayTune, "Birthday.Mid"},
  };
  // Every length is tested before the first write, which is what keeps both sections untouched on
  // failure. dir needs no test of its own, being either "." or a part of file.
  if (!FitsSlot(file.size())) return false;
  for (const Composed& n : names)
    if (!FitsSlot(JoinPath(dir, n.suffix).size())) return false;

  CopyCut(path.programFile, kPathSlot, file);
  CopyCut(path.programDir, kPathSlot, dir);
  // These three start as the program's folder; ReadDirectorySettings later uses that content as
  // their default.
  for (char* slot : {path.scheduleDir, path.birthdayDir, path.diaryDir})
    CopyCut(slot, kPathSlot, dir);
  for (const Composed& n : names) CopyCut(n.slot, kPathSlot, JoinPath(dir, n.suffix));
  return true;
}

void ReadStyleSettings(const ProfileStore& p, const PathSection& path,
                       const SettingsMetrics& metrics, StyleSection& style) {
  static const char* const kKeys[12] = {"siz", "min", "max", "top", "mbt", "ybt",
                                        "rok", "sps", "fwk", "hdt", "hwk", "hbt"};
  CopyKeyNames(style.keyNames, kKeys);
  // Set afresh on each call, so the additions at the end never pile up on an earlier result.
  style.windowStyle = 0x02C80000;
  char band[16], footer[16];
  // With a caption height of 18 the default of both bands is "22", which makes headerHeight 44
  // when neither key is set.
  std::snprintf(band, sizeof band, "%d", metrics.captionHeight + 4);
  std::snprintf(footer, sizeof footer, "%d", metrics.horizontalScrollHeight);
  // kKeys, defaults and fields run in parallel: entry i of each belongs to the same setting, so a
  // change in one needs the same change in the others.
  const char* defaults[12] = {"1", "1", "1", "0", "1", "1", "1", "0", "0", band, band, footer};
  std::int32_t* fields[12] = {&style.siz, &style.min, &style.max, &style.top,
                              &style.mbt, &style.ybt, &style.rok, &style.sps,
                              &style.fwk, &style.hdt, &style.hwk, &style.hbt};
  for (int i = 0; i < 12; ++i)
    *fields[i] = ReadNumber(p, path.calendarIni, "style", kKeys[i], defaults[i]);
  style.listTopmost = ReadNumber(p, path.listIni, "style", "top", "0");
  // Summed after the loop, so that heights stored in the ini file count and not just the defaults.
  style.headerHeight = style.hwk + style.hdt;
  // None of these three bits is in the base value, so adding sets them: with all three switches
  // on, 0x02C80000 becomes 0x02CF0000.
  if (style.siz) style.windowStyle += 0x00040000;
  if (style.min) style.windowStyle += 0x00020000;
  if (style.max) style.windowStyle += 0x00010000;
}

void ReadEnvSettings(const ProfileStore& p, const PathSection& path, EnvSection& env) {
  static const char* const kKeys[9] = {"cyear", "cmon", "cweek", "cbir", "cdt",
                                       "midi",  "miw",  "sav",   "con"};
  CopyKeyNames(env.keyNames, kKeys);
  std::int32_t* fields[9] = {&env.cyear, &env.cmon, &env.cweek, &env.cbir, &env.cdt,
                             &env.midi,  &env.miw,  &env.sav,   &env.con};
  for (int i = 0; i < 9; ++i) *fields[i] = ReadNumber(p, path.calendarIni, "env", kKeys[i], "1");
  // Reduced to 0 or 1 because the field has only 8 bits: a stored 256 would otherwise turn into 0.
  // The key has no slot in keyNames and so stays out of the loop.
  env.tip = ReadNumber(p, path.calendarIni, "env", "tip", "1") != 0 ? 1 : 0;
}

std::vector<std::string> ReadDirectorySettings(const ProfileStore& p, PathSection& path,
                                               EnvSection& env) {
  std::vector<std::string> refused;
  struct PathKey {
    const char* section;
    const char* key;
    char* slot;
    const char* fallback;  // null: the slot's current content
  } keys[] = {{"dir", "schpath", path.scheduleDir, nullptr},
              {"dir", "birpath", path.birthdayDir, nullptr},
              {"dir", "nikpath", path.diaryDir, nullptr},
              {"env", "bwavepath", env.birthdayTune, nullptr},
              {"dir", "path", path.editorProgram, "c:\\windows\\notepad.exe"}};
  for (const PathKey& k : keys) {
    // Copied before the slot is written, since for a null k.fallback the slot itself is the
    // source.
    std::string fallback = k.fallback ? k.fallback : k.slot;
    char probe[kPathProbe];
    int length = p.ReadString(path.calendarIni, k.section, k.key, fallback.c_str(), probe,
                              sizeof probe);
    // The probe is larger than the slot, so a setting of 260 bytes is seen at its real length and
    // refused instead of being cut to fit. A negative length would become a huge unsigned value
    // and be refused too.
    if (FitsSlot(static_cast<std::size_t>(length)) && length < kPathProbe - 1) {
      CopyCut(k.slot, kPathSlot, probe);
    } else {
      // Gives for example "[dir] schpath", the form BuildPathRefusalText lists.
      refused.push_back(std::string("[") + k.section + "] " + k.key);
      CopyCut(k.slot, kPathSlot, fallback);
    }
  }
  p.ReadString(path.calendarIni, "dir", "name", Sjis(u8"ﾒﾓ帳(&E)"), path.editorCaption,
               kCaptionBuffer);
  path.editorFileChoice = ReadNumber(p, path.calendarIni, "dir", "opt", "0");
  return refused;
}

void ReadDateFormats(const ProfileStore& p, const PathSection& path, DateTpSection& dateTp) {
  static const char* const kKeys[kFormatColumns] = {"date", "year1", "year2", "mon",
                                                    "day",  "week",  "cal"};
  // One digit per column in the order of kKeys, one string per row; the extra element holds the
  // NUL. In row 3, "1443151", the fourth digit makes "3" the default of "mon" in section
  // "datetp3".
  static const char kCalendarDefaults[kFormatRows][kFormatColumns + 1] = {
      "0200000", "0000000", "1340000", "1443151", "3340001"};
  static const char kListDefaults[kFormatRows][kFormatColumns + 1] = {
      "1340000", "1340000", "0000000", "0000000", "0000000"};
  struct Group {
    const char* file;
    DateFormatGroup& group;
    const char (&defaults)[kFormatRows][kFormatColumns + 1];
  } groups[] = {{path.calendarIni, dateTp.calendarFormats, kCalendarDefaults},
                {path.listIni, dateTp.listFormats, kListDefaults}};
  for (Group& g : groups) {
    CopyKeyNames(g.group.keyNames, kKeys);
    for (int row = 0; row < kFormatRows; ++row) {
      char section[16];
      std::snprintf(section, sizeof section, "datetp%d", row);
      for (int col = 0; col < kFormatColumns; ++col) {
        // ReadNumber takes its default as text, so the single digit is made into a string.
        const char fallback[2] = {g.defaults[row][col], '\0'};
        g.group.codes[row][col] = ReadNumber(p, g.file, section, kKeys[col], fallback);
      }
    }
  }
}

void ReadMenuSettings(const ProfileStore& p, const PathSection& path, MenuSection& menu) {
  for (int i = 0; i < 9; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "sch%d", i);
    menu.sch[i] = ReadNumber(p, path.calendarIni, "menu", key, "1", kSwitchBuffer);
  }
}

// The path, env, style, dateTp and menu views must not be null; the other views are not used here.
bool FillSettingsSections(const ProfileStore& p, const char* programFile,
                          const SettingsMetrics& metrics, const SharedViews& v,
                          std::vector<std::string>* refused) {
  if (!ComposePaths(programFile, *v.path, *v.env)) return false;
  ReadStyleSettings(p, *v.path, metrics, *v.style);
  ReadEnvSettings(p, *v.path, *v.env);
  std::vector<std::string> r = ReadDirectorySettings(p, *v.path, *v.env);
  // Replaces what the caller's list held; with a null pointer the refused keys are dropped, though
  // their defaults are in place.
  if (refused) *refused = r;
  ReadDateFormats(p, *v.path, *v.dateTp);
  ReadMenuSettings(p, *v.path, *v.menu);
  return true;
}

}  // namespace mirt
