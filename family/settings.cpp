// Reading the settings files into the shared sections, row by row of the setting table.
#include "family/settings.h"

#include <cstring>

#include "engine/base/paths.h"
#include "engine/base/sjis_text.h"
#include "family/setting_table.h"

namespace mirt {
namespace {

SettingDefaults DefaultsOf(const SettingsMetrics& metrics) {
  SettingDefaults d;
  d.captionBand = std::to_string(metrics.captionHeight + 4);
  d.footerBand = std::to_string(metrics.horizontalScrollHeight);
  return d;
}

// Reads every row of the group from its file into the sections; the rows refused go to
// `refused` as "[section] key".
void ReadGroup(const ProfileStore& p, const PathSection& path, SettingGroup group,
               const SharedViews& views, const SettingDefaults& defaults,
               std::vector<std::string>* refused = nullptr) {
  for (const SettingRow& row : SettingRows()) {
    if (row.group != group) continue;
    const char* file = row.file == SettingFile::List ? path.listIni : path.calendarIni;
    if (!ReadSettingRow(p, file, row, views, defaults) && refused)
      refused->push_back("[" + row.section + "] " + row.key);
  }
}

// The keys of the group's first `N` rows into the fixed-size slots of a key-name table.
template <std::size_t N, std::size_t W>
void CopyKeyNames(char (&slots)[N][W], SettingGroup group, SettingFile file = SettingFile::Calendar) {
  std::size_t i = 0;
  for (const SettingRow& row : SettingRows()) {
    if (row.group != group || row.file != file || row.type != FieldType::Int32) continue;
    if (i == N) break;
    std::memset(slots[i], 0, W);
    CopyCut(slots[i], W, row.key);
    ++i;
  }
}

// Views of the sections given one at a time.
SharedViews Only(const PathSection& path) {
  SharedViews v;
  v.path = const_cast<PathSection*>(&path);
  return v;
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
  CopyKeyNames(style.keyNames, SettingGroup::Style);
  SharedViews v = Only(path);
  v.style = &style;
  const SettingDefaults defaults = DefaultsOf(metrics);
  ReadGroup(p, path, SettingGroup::Style, v, defaults);
  ReadGroup(p, path, SettingGroup::ListStyle, v, defaults);
  UpdateDerivedStyle(style);
}

void ReadEnvSettings(const ProfileStore& p, const PathSection& path, EnvSection& env) {
  CopyKeyNames(env.keyNames, SettingGroup::Env);
  SharedViews v = Only(path);
  v.env = &env;
  ReadGroup(p, path, SettingGroup::Env, v, {});
}

std::vector<std::string> ReadDirectorySettings(const ProfileStore& p, PathSection& path,
                                               EnvSection& env) {
  std::vector<std::string> refused;
  SharedViews v = Only(path);
  v.env = &env;
  ReadGroup(p, path, SettingGroup::Folders, v, {}, &refused);
  return refused;
}

void ReadDateFormats(const ProfileStore& p, const PathSection& path, DateTpSection& dateTp) {
  CopyKeyNames(dateTp.calendarFormats.keyNames, SettingGroup::DateFormats);
  CopyKeyNames(dateTp.listFormats.keyNames, SettingGroup::DateFormats, SettingFile::List);
  SharedViews v = Only(path);
  v.dateTp = &dateTp;
  ReadGroup(p, path, SettingGroup::DateFormats, v, {});
}

void ReadMenuSettings(const ProfileStore& p, const PathSection& path, MenuSection& menu) {
  SharedViews v = Only(path);
  v.menu = &menu;
  ReadGroup(p, path, SettingGroup::Menu, v, {});
}

void UpdateDerivedStyle(StyleSection& style) {
  style.headerHeight = style.hwk + style.hdt;
  style.windowStyle = 0x02C80000;
  if (style.siz) style.windowStyle += 0x00040000;
  if (style.min) style.windowStyle += 0x00020000;
  if (style.max) style.windowStyle += 0x00010000;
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
