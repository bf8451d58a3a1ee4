// Noting and restoring the bytes a preview changed.
#include "options/section_journal.h"

#include <cstring>
#include <vector>

namespace mirt {
namespace {

// Record copies the sections, runs the change and compares byte by byte; bytes that differ go into
// saved_, keyed by address, and Restore writes the old values back through those addresses. The
// views must therefore stay valid at the same place from Record until Restore or Forget. A null
// view is skipped, so its section is neither compared nor restored.
struct Area {
  unsigned char* bytes;
  std::size_t size;
};

std::vector<Area> Areas(const SharedViews& v) {
  std::vector<Area> areas;
  auto add = [&](void* p, std::size_t size) {
    if (p) areas.push_back({static_cast<unsigned char*>(p), size});
  };
  add(v.day, sizeof(DaySection));
  add(v.path, sizeof(PathSection));
  add(v.color, sizeof(ColorSection));
  add(v.font, sizeof(FontSection));
  add(v.dateTp, sizeof(DateTpSection));
  add(v.style, sizeof(StyleSection));
  add(v.env, sizeof(EnvSection));
  add(v.ovl, sizeof(OvlSection));
  add(v.menu, sizeof(MenuSection));
  return areas;
}

}  // namespace

void SectionJournal::Record(const SharedViews& views, const std::function<void()>& change) {
  const std::vector<Area> areas = Areas(views);
  std::vector<std::vector<unsigned char>> before;
  for (const Area& a : areas) before.emplace_back(a.bytes, a.bytes + a.size);
  change();
  for (std::size_t k = 0; k < areas.size(); ++k) {
    for (std::size_t i = 0; i < areas[k].size; ++i) {
      unsigned char* byte = areas[k].bytes + i;
      // emplace leaves an existing entry alone, so a byte previewed from 5 to 7 and then to 9
      // still goes back to 5.
      if (*byte != before[k][i]) saved_.emplace(byte, before[k][i]);
    }
  }
}

void SectionJournal::Restore() {
  for (const auto& [byte, old] : saved_) *byte = old;
  saved_.clear();
}

}  // namespace mirt
