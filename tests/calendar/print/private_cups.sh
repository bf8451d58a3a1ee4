#!/usr/bin/env bash
# Sourced by the print-queue test and the print scenario: starts a private cupsd (its own
# configuration, spool and socket under $work) with a cups-pdf queue $queue as its default
# printer, stopped again when the sourcing script exits; sets CUPS_SERVER and $out, the
# folder cups-pdf writes into. Calls skip (defined by the caller) with the reason where
# cupsd, the backend or poppler-utils is missing or cupsd does not start.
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
# user by default.
out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -1)
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
out=${out//'${USER}'/$(id -un)}
mkdir -p "$out"
export CUPS_SERVER="$work/cups.sock"
