#!/usr/bin/env bash
# Opening the list window for a month of seven families at 10,000 blocks each against an
# empty folder, under Wine in one run: scripts/wine-run on the Windows tree's scenario.
# Usage: tests/calendar/list/list_open_scenario.sh [build/win32]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=${1:-$here/../../../build/win32}
cmake --build "$tree" --target list_open_scenario >/dev/null
cd "$tree/bin"
"$here/../../../scripts/wine-run" list_open_scenario.exe 2>/dev/null | tr -d '\r'
