// The message shown when the program's own path, or a path setting, does not fit the
// 260-byte slots of the shared sections: such a path is refused, never cut.
#ifndef MIRT_FAMILY_PATH_REFUSAL_H
#define MIRT_FAMILY_PATH_REFUSAL_H

#include <string>
#include <vector>

namespace mirt {

// Shift-JIS text naming what was refused: the program's folder (programTooLong) or the
// settings keys, each as "[section] key"; in English for a nonzero localeFlag.
std::string BuildPathRefusalText(bool programTooLong, const std::vector<std::string>& keys,
                                 int localeFlag = 0);

}  // namespace mirt

#endif
