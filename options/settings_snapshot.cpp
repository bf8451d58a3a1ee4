// Reading both settings files as the calendar does.
#include "options/settings_snapshot.h"

#include "schedule/range_settings.h"
#include "view/color_scheme.h"
#include "view/font_settings.h"

namespace mirt {

// Fills the sections in a fixed order: FillSettingsSections comes first, because the colour, font
// and range readers after it take their file names from views.path. If it fails, none of them
// runs. The caller must supply views.path and views.ovl, as both are dereferenced here.
bool ReadSettingsSnapshot(const ProfileStore& profile, const char* programFile,
                          const SettingsMetrics& metrics, const SharedViews& views) {
  if (!FillSettingsSections(profile, programFile, metrics, views, nullptr)) return false;
  LoadColorScheme(views, profile, views.path->calendarIni, COLOR_GROUP_CALENDAR);
  LoadColorScheme(views, profile, views.path->listIni, COLOR_GROUP_LIST);
  LoadFontSettings(views, profile, views.path->calendarIni, FONT_GROUP_CALENDAR);
  LoadFontSettings(views, profile, views.path->listIni, FONT_GROUP_LIST);
  FillOvlSection(ReadRangeSettings(profile, *views.path), *views.ovl);
  return true;
}

}  // namespace mirt
