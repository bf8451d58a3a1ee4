// Date-format codes and relief values as the engine and the painting take them.
#include "options/date_codes.h"

#include "family/setting_table.h"

namespace mirt {
namespace {

// The code a value beyond a column's last acts as, column by column.
constexpr int kStandIn[kFormatColumns] = {1, 3, 0, 0, 0, 0, 0};

}  // namespace

int EffectiveDateCode(int column, int value) {
  if (column < 0 || column >= kFormatColumns) return 0;
  const int last = SettingRowOf(SettingFile::Calendar, {SettingName::DateCode, column}).max;
  return value >= 0 && value <= last ? value : kStandIn[column];
}

int EffectiveRelief(int value) { return value == 0 || value == 1 ? value : 2; }

}  // namespace mirt
