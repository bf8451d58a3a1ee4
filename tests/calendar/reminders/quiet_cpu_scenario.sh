#!/usr/bin/env bash
# Scenario: the CPU time a calendar takes over five quiet minutes (nothing due) as the
# reminding calendar, against one with reminders off (rmd=0). Each runs alone in a folder
# of its own on the system's clock, with 10,000 timed entries five days ahead that its plan
# reads and finds nothing due in; the time is the process's user and system time as Linux
# counts it (/proc), from 5 s after its start. Usage:
#   tests/calendar/reminders/quiet_cpu_scenario.sh [build/win32] [seconds]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root="$here/../../.."
tree=$(realpath "${1:-$root/build/win32}")
seconds=${2:-300}
cmake --build "$tree" --target Mirt >/dev/null
ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks.
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }

quiet() {
  local rmd=$1 folder pid start end
  folder=$(mktemp -d "/tmp/mirt-quiet-$rmd-XXXX")
  cp "$tree/bin/Mirt.exe" "$tree/bin/MIRTCORE.dll" "$root/data/Holiday.Dat" "$folder/"
  printf '[env]\r\nsav=0\r\nmidi=0\r\nrmd=%s\r\n' "$rmd" > "$folder/Mirt.ini"
  python3 - "$folder" <<'PY'
import datetime, sys
day = datetime.date.today() + datetime.timedelta(days=5)
lines = [":%02d" % day.day] + ["%02d:%02d entry %d" % (i // 60 % 24, i % 60, i) for i in range(10000)]
month = "123456789abc"[day.month - 1]
open("%s/sch%04d%s.cal" % (sys.argv[1], day.year, month), "wb").write(("\r\n".join(lines) + "\r\n").encode())
PY
  (cd "$folder" && "$root/scripts/wine-run" "$folder/Mirt.exe" >/dev/null 2>&1) &
  for _ in $(seq 100); do
    pid=$(pgrep -f "$folder/Mirt.exe" | while read -r p; do
            [ "$(cat /proc/$p/comm 2>/dev/null)" = "Mirt.exe" ] && echo "$p"; done | head -1)
    [ -n "$pid" ] && break
    sleep 0.2
  done
  sleep 5
  start=$(cpu "$pid")
  sleep "$seconds"
  end=$(cpu "$pid")
  kill "$pid"
  wait || true
  rm -rf "$folder"
  echo $(( (end - start) * 1000 / ticks ))
}

off=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f cpu quiet); tree='$tree' root='$root' ticks=$ticks seconds=$seconds quiet 0")
on=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f cpu quiet); tree='$tree' root='$root' ticks=$ticks seconds=$seconds quiet 10")
echo "rmd=0: $off ms CPU over $seconds s"
echo "rmd=10: $on ms CPU over $seconds s"
python3 -c "import sys; a, b = int(sys.argv[1]), int(sys.argv[2]); print('ratio %.2f' % (b / a if a else float('nan')))" "$off" "$on"
