#!/usr/bin/env bash
# The keyboard after the schedule editor closes from its unsaved-text question, as a user
# meets it: Mirt.exe and Pelk.EXE under Wine on a virtual display with a window manager
# (openbox), keys typed through the X server (xdotool), so that they go where the window
# manager's focus is. Pelk opens from the day menu (Tab, S), takes text, Esc asks, the
# answer (N, then Y) closes it, and the next Right arrow must move the calendar a day on.
# Usage: keys_after_question.sh BIN_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=$(cd "$1" && pwd)
if [ -z "${MIRT_INSIDE_DISPLAY:-}" ]; then
  MIRT_INSIDE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
work=$(mktemp -d)
openbox >/dev/null 2>&1 &
wm=$!
export MIRT_WINEPREFIX="$bin/../wineprefix-wm"
cleanup() {
  WINEPREFIX="$MIRT_WINEPREFIX" wineserver -k 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$bin/Mirt.exe" "$bin/MIRTCORE.dll" "$bin/Holiday.Dat" "$bin/Pelk.EXE" "$work/"
printf '[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\nmiw=0\r\n' >"$work/Mirt.ini"
(cd "$work" && "$here/../../scripts/wine-run" Mirt.exe 2026/08/17 >/dev/null 2>&1 &)

# Polls a command until it prints something, for up to 60 s (the first run makes the prefix).
wait_for() {
  for _ in $(seq 600); do
    out=$("$@" 2>/dev/null || true)
    if [ -n "$out" ]; then echo "$out"; return 0; fi
    sleep 0.1
  done
  return 1
}
title_has() { xdotool getwindowname "$calendar" 2>/dev/null | grep -q "$1" && echo yes; }
editor_open() { xdotool search --onlyvisible --class pelk.exe 2>/dev/null | head -1; }
editor_gone() { [ -z "$(editor_open)" ] && echo yes; }

calendar=$(wait_for xdotool search --name '^Mirt - ' | head -1)
xdotool windowactivate --sync "$calendar"
status=0
day=17
for answer in n y; do
  xdotool key Tab
  sleep 0.5
  xdotool key s
  wait_for editor_open >/dev/null
  sleep 1
  xdotool type draft
  xdotool key Escape
  sleep 1
  xdotool key "$answer"
  wait_for editor_gone >/dev/null
  sleep 1
  xdotool key Right
  day=$((day + 1))
  if wait_for title_has "8月${day}日" >/dev/null; then
    echo "answer $answer: the calendar took the key"
  else
    echo "answer $answer: the key was lost ($(xdotool getwindowname "$calendar"))"
    status=1
    break
  fi
done
exit "$status"
