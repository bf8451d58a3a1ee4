// Reading and writing colour scheme files.
#include "options/scheme_files.h"

#include <memory>

#include "view/color_scheme.h"

namespace mirt {

// Carries a page's colour options between an OptionSet and a scheme file. Loading reads the file
// into sections made for that one call and copies the colour options from there; saving turns the
// same options into ini edits and writes them. IsSchemeOption decides in both directions which
// options take part.
const char* SchemeExtension(int group) { return group == COLOR_GROUP_LIST ? ".scl" : ".col"; }

bool IsSchemeFileName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name.front() == ' ' || name.front() == '.')
    return false;
  // Separators and colons are not in the list, so a name cannot lead into another folder; bytes
  // outside ASCII fail as well.
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == ' ' || c == '-' || c == '_' || c == '(' || c == ')' || c == '.';
    if (!ok) return false;
  }
  return true;
}

bool IsSchemeOption(const OptionEntry& entry) {
  return entry.group == SettingGroup::CalendarColors || entry.group == SettingGroup::ListColors;
}

void LoadSchemeIntoOptions(const ProfileStore& profile, const std::string& file, int group,
                           OptionSet& options) {
  auto local = std::make_unique<LocalSections>();
  const SharedViews views = local->Views();
  LoadColorScheme(views, profile, file.c_str(), group);
  // Reads through the views, so the local sections must live until this loop ends.
  for (int i = 0; i < options.Count(); ++i)
    if (IsSchemeOption(options.Entry(i))) options.Set(i, options.Entry(i).read(views));
}

std::vector<IniEdit> SchemeEdits(const OptionSet& options) {
  std::vector<IniEdit> edits;
  for (int i = 0; i < options.Count(); ++i) {
    const OptionEntry& s = options.Entry(i);
    if (IsSchemeOption(s)) edits.push_back({s.section, s.key, options.WrittenText(i)});
  }
  return edits;
}

IniWriteResult SaveScheme(const std::string& file, const OptionSet& options) {
  return WriteIniEdits(file, SchemeEdits(options));
}

}  // namespace mirt
