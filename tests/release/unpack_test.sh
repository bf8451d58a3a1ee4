#!/usr/bin/env bash
# The release zip packed from a built Windows tree: its entries (programs, data, help,
# README.txt and LICENSE.txt with CR LF; no test program or debug file; one fixed date),
# then unpacked into a new folder whose path has spaces, where unpack_driver starts
# Mirt.exe, opens each sibling from the calendar's menus and closes them all; the same in a
# folder with a Japanese name and spaces, and in one with a Korean name, which the code page
# cannot write: there the calendar runs from the folder's short form, or says once that the
# name cannot be used and writes nothing.
# Usage: unpack_test.sh SOURCE_DIR BUILD_DIR UNPACK_DRIVER
set -euo pipefail
source_dir=$1 build_dir=$2 driver=$3

work=$(mktemp -d "$build_dir/release test.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$source_dir/scripts/release" --tree "$build_dir" --out "$work/dist"
version=$(sed -n 's/^#define MIRT_VERSION_TEXT "\([0-9.]*\)"$/\1/p' "$source_dir/resources/version.h")
zip="$work/dist/Mirt95-$version-win32.zip"

# The siblings this tree builds must be in the zip, and the terminal tool after them.
siblings=()
tool=""
while IFS= read -r file; do
  case "$(basename "$file" | tr 'A-Z' 'a-z')" in
    pelk.exe) siblings+=(Pelk.EXE) ;;
    dovn.exe) siblings+=(Dovn.EXE) ;;
    mirtcust.exe) siblings+=(MirtCust.EXE) ;;
    mirtcal.exe) tool=mirtcal.exe ;;
  esac
done < "$build_dir/shipped-programs.txt"

unpacked="$work/My Programs/Mirt 95"
python3 - "$zip" "$work/My Programs" "$tool" "${siblings[@]}" <<'PY'
import os, sys, zipfile
zip_path, destination, tool, siblings = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
with zipfile.ZipFile(zip_path) as z:
    infos = z.infolist()
    names = [i.filename for i in infos]
    expected = (["Mirt95/Mirt.exe", "Mirt95/MIRTCORE.dll"] + ["Mirt95/" + s for s in
                ["Pelk.EXE", "Dovn.EXE", "MirtCust.EXE"] if s in siblings]
                + (["Mirt95/" + tool] if tool else [])
                + ["Mirt95/Holiday.Dat", "Mirt95/mirt95.html"])
    assert names[:len(expected)] == expected, names
    rest = names[len(expected):]
    assert "Mirt95/README.txt" in rest, names
    assert all(n.endswith((".col", ".scl", "README.txt", "LICENSE.txt")) for n in rest), rest
    assert not any(n.lower().endswith((".debug", ".pdb")) or "test" in n.lower() for n in names), names
    assert all(i.date_time == (1980, 1, 1, 0, 0, 0) and i.external_attr == 0x20 for i in infos)
    readme = z.read("Mirt95/README.txt")
    assert readme.startswith(b"\xef\xbb\xbf") and b"\n" not in readme.replace(b"\r\n", b"")
    licence = z.read("Mirt95/LICENSE.txt")
    assert b"\r\n" in licence and b"\n" not in licence.replace(b"\r\n", b""), "LICENSE.txt: CR LF"
    text = readme.decode("utf-8-sig")
    assert text.index("Program Files") < text.index("Unpack this zip"), "Japanese first"
    assert "Mirt.exe" in text and "Pelk.EXE" in text and "MirtCust.EXE" in text
    # export, import and subscription, the user's files, and that an update keeps them
    for word in ("mirtcal ics", "mirtcal import", "icsfile=", "*.cal", "DOff", "Mirt.ini", "Quib.ini",
                 "Pelk.ini", "Dovn.ini"):
        assert text.count(word) >= 2, word  # in both languages
    z.extractall(destination)
os.rename(os.path.join(destination, "Mirt95"), os.path.join(destination, "Mirt 95"))
print("zip entries:", ", ".join(names))
PY

dos() { echo "Z:$(echo "$1" | tr '/' '\\')"; }
"$source_dir/scripts/wine-run" "$driver" "$(dos "$unpacked")" "$version" "${siblings[@]}"

# Unpacks the zip again as PARENT/LEAF.
unpack_as() {
  mkdir -p "$1"
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$1"
  mv "$1/Mirt95" "$1/$2"
}
unpack_as "$work/マイ プログラム" "ミルト 95"
"$source_dir/scripts/wine-run" "$driver" "$(dos "$work/マイ プログラム/ミルト 95")" "$version" \
    "${siblings[@]}"
unpack_as "$work/프로그램" "미르트 95"
"$source_dir/scripts/wine-run" "$driver" "$(dos "$work/프로그램/미르트 95")" "$version" --refusable \
    "${siblings[@]}"

# The shipped mirtcal.exe imports into the unpacked folder and exports it again.
if [ -n "$tool" ]; then
  printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:u1\r\nDTSTART;VALUE=DATE:20260105\r\nSUMMARY:release check\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    > "$unpacked/in.ics"
  out=$(cd "$unpacked" && "$source_dir/scripts/wine-run" ./mirtcal.exe import in.ics --from 2026-01-01 --to 2026-01-31)
  case "$out" in *"imported 1, already there 0, refused 0, updated 0"*) ;; *) echo "mirtcal.exe import: $out" >&2; exit 1 ;; esac
  grep -q "release check" "$unpacked/sch20261.cal"
  out=$(cd "$unpacked" && "$source_dir/scripts/wine-run" ./mirtcal.exe ics 2026-01-01 2026-01-31 --schedules)
  case "$out" in *"SUMMARY:release check"*) ;; *) echo "mirtcal.exe ics: $out" >&2; exit 1 ;; esac
fi
