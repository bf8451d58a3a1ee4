// Date-format codes and relief values as the engine and the painting take them.
#include "options/date_codes.h"

namespace mirt {
namespace {

struct Column {
  const char* key;
  int last;
  int standIn;
};
constexpr Column kColumns[7] = {{"date", 3, 1}, {"year1", 4, 3}, {"year2", 1, 0}, {"mon", 3, 0},
                                {"day", 2, 0},  {"week", 5, 0},  {"cal", 15, 0}};

}  // namespace

const char* DateCodeKey(int column) {
  return column >= 0 && column < 7 ? kColumns[column].key : "";
}

int DateCodeLast(int column) { return column >= 0 && column < 7 ? kColumns[column].last : 0; }

int EffectiveDateCode(int column, int value) {
  if (column < 0 || column >= 7) return 0;
  return value >= 0 && value <= kColumns[column].last ? value : kColumns[column].standIn;
}

int EffectiveRelief(int value) { return value == 0 || value == 1 ? value : 2; }

}  // namespace mirt
