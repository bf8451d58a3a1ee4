#!/usr/bin/env bash
# Runs the step scenario of the calendar window under Wine: 1,000 Right-arrow steps inside
# months against 1,000 Page Down steps, each with its paint. Usage: step_scenario.sh [BUILD]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${1:-$here/../../../build/win32}"
cmake --build "$build" --target step_scenario >/dev/null
exec "$here/../../../scripts/wine-run" "$build/bin/step_scenario.exe"
