// The birthday tune: "open", "play ... wait" and "close" command strings. The path is
// quoted and given an alias so that a path with spaces stays one device name.
#include "calendar/list/tune_player.h"

#include <windows.h>

#include <string>

#include "engine/base/profile.h"
#include "family/command_lines.h"
#include "family/win32/late_bound.h"

namespace mirt {

void PlayBirthdayTune(const char* tunePath) {
  const std::string quoted = QuotedPath(tunePath != nullptr ? tunePath : "");
  if (quoted.empty()) return;
  const std::string open = "open " + quoted + " alias MirtBirthdayTune";
  if (LateMciSendStringA(open.c_str(), nullptr, 0, nullptr) != 0) return;
  LateMciSendStringA("play MirtBirthdayTune wait", nullptr, 0, nullptr);
  LateMciSendStringA("close MirtBirthdayTune", nullptr, 0, nullptr);
}

const BirthdayTune& ListBirthdayTune() {
  static const BirthdayTune tune{&SystemProfileStore(), PlayBirthdayTune};
  return tune;
}

}  // namespace mirt
