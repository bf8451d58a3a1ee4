#!/usr/bin/env bash
# The calendar's print command on a real print queue. Starts a private cupsd (its own
# configuration, spool and socket in a temporary folder) with a cups-pdf queue as the
# default printer, runs the test program in a Wine prefix of its own with CUPS_SERVER on
# that socket, and checks the PDF cups-pdf writes: as many pages as the choices ask, and a
# first page whose grid lies where the page drawing put it (the program's own picture of
# the page, from a metafile made for the printer). Skipped, with the reason, only where
# cupsd or the cups-pdf backend is missing or cupsd does not start.
set -uo pipefail
program=$1
source_dir=$2
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

source "$(dirname "$0")/private_cups.sh"

# The job's PDF is the one that was not there before.
before=$(ls -1 "$out" 2>/dev/null | sort)

export MIRT_WINEPREFIX="$(dirname "$program")/../wineprefix-printing"
export MIRT_PRINT_QUEUE=$queue MIRT_PRINT_REFERENCE="Z:${work//\//\\}\\reference.ppm"
"$source_dir/scripts/wine-run" "$program" || fail "the print test program failed"

for _ in $(seq 600); do
  [ -z "$(lpstat -h "$work/cups.sock" -o "$queue" 2>/dev/null)" ] && break
  sleep 0.1
done
pdf=
for _ in $(seq 100); do
  pdf=$(comm -13 <(echo "$before") <(ls -1 "$out" | sort) | grep -i '\.pdf$' | head -1)
  [ -n "$pdf" ] && break
  sleep 0.1
done
[ -n "$pdf" ] || fail "no PDF in $out; cupsd: $(tail -5 "$work/log/error_log" 2>/dev/null)"
pdf="$out/$pdf"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages:[[:space:]]*//p')
echo "PDF $pdf: $pages pages"
[ "$pages" = 2 ] || { rm -f "$pdf"; fail "the PDF has $pages pages, not the 2 months asked"; }
pdftoppm -r 50 -f 1 -l 1 -gray "$pdf" "$work/page" || fail "pdftoppm could not render the PDF"
picture=$(ls "$work"/page*.pgm | head -1)
cp "$pdf" "$work/job.pdf"
rm -f "$pdf"
python3 "$source_dir/tests/calendar/print/compare_grid.py" "$work/reference.ppm" "$picture" 50 ||
  fail "the printed grid is not where the page drawing put it"
if [ -n "${MIRT_PRINT_PICTURE:-}" ]; then
  pdftoppm -r 60 -f 1 -l 1 -png "$work/job.pdf" "$work/picture" && cp "$work"/picture*.png "$MIRT_PRINT_PICTURE"
fi

# A year of pages cancelled while it prints: nothing printed, nothing left queued.
before=$(ls -1 "$out" 2>/dev/null | sort)
MIRT_PRINT_CANCEL=1 "$source_dir/scripts/wine-run" "$program" --gtest_filter='*Cancel*' ||
  fail "cancelling a job while it printed did not end it as it should"
for _ in $(seq 100); do
  [ -z "$(lpstat -h "$work/cups.sock" -o 2>/dev/null)" ] && break
  sleep 0.1
done
sleep 1
[ -z "$(lpstat -h "$work/cups.sock" -o 2>/dev/null)" ] || fail "a cancelled job stayed queued"
[ -z "$(comm -13 <(echo "$before") <(ls -1 "$out" | sort))" ] || fail "a cancelled job was printed"

# A queue that refuses jobs: the calendar tells so, and nothing stays queued or printed.
cupsreject -h "$work/cups.sock" "$queue" || fail "cupsreject could not stop the queue"
before=$(ls -1 "$out" 2>/dev/null | sort)
MIRT_PRINT_REFUSED=1 "$source_dir/scripts/wine-run" "$program" --gtest_filter='*Refused*' ||
  fail "the refused job was not told as it should be"
sleep 1
[ -z "$(lpstat -h "$work/cups.sock" -o 2>/dev/null)" ] || fail "a refused job stayed queued"
[ -z "$(comm -13 <(echo "$before") <(ls -1 "$out" | sort))" ] || fail "a refused job was printed"
echo "PASSED: the calendar printed 2 pages on $queue, cancelled a year, and told a refused job"
