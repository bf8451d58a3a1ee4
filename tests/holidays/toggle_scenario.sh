#!/usr/bin/env bash
# Runs the day-off toggle scenario under Wine: what the family's file mutex adds to a toggle
# (read afresh, flip, write and replace). Usage: toggle_scenario.sh [BUILD]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${1:-$here/../../build/win32}"
cmake --build "$build" --target toggle_scenario >/dev/null
exec "$here/../../scripts/wine-run" "$build/bin/toggle_scenario.exe"
