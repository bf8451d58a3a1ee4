#!/usr/bin/env bash
# Five quiet minutes of a reminding calendar against one with reminders off, under Wine in
# one run: scripts/wine-run on the Windows tree's scenario. Usage:
#   tests/calendar/reminders/quiet_cpu_scenario.sh [build/win32] [seconds]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=${1:-$here/../../../build/win32}
cmake --build "$tree" --target quiet_cpu_scenario Mirt >/dev/null
cd "$tree/bin"
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/../../../scripts/wine-run" quiet_cpu_scenario.exe "${2:-300}" 2>/dev/null | tr -d '\r'
