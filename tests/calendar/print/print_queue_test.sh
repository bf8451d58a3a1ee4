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

command -v cupsd >/dev/null || skip "cupsd is not installed (scripts/setup installs cups)"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed (printer-driver-cups-pdf)"
command -v pdfinfo >/dev/null && command -v pdftoppm >/dev/null || skip "poppler-utils is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/mirt-print-queue.XXXXXX")
cupsd_pid=
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The filters run as the queue's own user: they must reach the spool and the temporary files.
chmod 755 "$work"
mkdir -p "$work"/{etc,spool,cache,state,tmp,log}
chmod 1777 "$work/tmp"
cat > "$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
FileDevice No
Sandboxing Relaxed
CONF
cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 100); do
  lpstat -h "$work/cups.sock" -r >/dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || skip "cupsd did not start: $(tail -3 "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null)"
  sleep 0.1
done
lpstat -h "$work/cups.sock" -r >/dev/null 2>&1 || skip "cupsd does not answer on its socket"

queue=MirtQueue$$
lpadmin -h "$work/cups.sock" -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null ||
  fail "lpadmin could not make the cups-pdf queue"
lpadmin -h "$work/cups.sock" -d "$queue" || fail "lpadmin could not make the queue the default"

# cups-pdf writes into the Out folder of /etc/cups/cups-pdf.conf, ${HOME}/PDF of the job's
# user by default; the job's PDF is the one that was not there before.
out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -1)
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
out=${out//'${USER}'/$(id -un)}
mkdir -p "$out"
before=$(ls -1 "$out" 2>/dev/null | sort)

export CUPS_SERVER="$work/cups.sock"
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
echo "PASSED: the calendar printed 2 pages on $queue"
