// The bytes a live preview changed in the shared sections, with what they held before,
// so that a cancel puts back exactly those bytes and nothing another program wrote.
#ifndef MIRT_OPTIONS_SECTION_JOURNAL_H
#define MIRT_OPTIONS_SECTION_JOURNAL_H

#include <cstdint>
#include <functional>
#include <map>

#include "family/sections_layout.h"

namespace mirt {

class SectionJournal {
 public:
  // Runs `change` on the views and notes every byte it changed (its first old value).
  void Record(const SharedViews& views, const std::function<void()>& change);
  // Puts the noted bytes back and forgets them.
  void Restore();
  // Forgets the noted bytes: the change is kept (applied).
  void Forget() { saved_.clear(); }
  bool Empty() const { return saved_.empty(); }

 private:
  std::map<unsigned char*, unsigned char> saved_;
};

}  // namespace mirt

#endif
