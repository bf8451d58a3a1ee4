// The family's folders swept of the temporaries that killed writes left.
#include "calendar/commands/family_leftovers.h"

#include <string>
#include <vector>

#include "engine/base/file_replace.h"
#include "family/slot_text.h"

namespace mirt {

void RemoveFamilyLeftovers(const PathSection& path) {
  // The stem is a path that ends in the start of a file name, so the folder is what precedes the
  // last separator: "data\off" gives "data". Without a separator it is empty and skipped below.
  std::string stemFolder(SlotText(path.dayOffStem));
  const std::size_t slash = stemFolder.find_last_of("\\/");
  stemFolder = slash == std::string::npos ? std::string() : stemFolder.substr(0, slash);
  const std::string folders[] = {std::string(SlotText(path.programDir)),
                                 std::string(SlotText(path.scheduleDir)),
                                 std::string(SlotText(path.birthdayDir)), stemFolder};
  std::vector<std::string> swept;
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    bool seen = false;
    // Slots can name the same folder; equal texts are swept once, at their first place in the
    // list.
    for (const std::string& s : swept) seen = seen || s == folder;
    if (seen) continue;
    swept.push_back(folder);
    RemoveStaleTemporaries(folder);
  }
}

}  // namespace mirt
