#!/usr/bin/env bash
# The release built from two clean clones of the same commit in different folders gives
# byte-identical programs and zips (both faces), with no time stamp in the PE headers. It
# builds the release twice (about a minute), so it runs only when MIRT_FULL_TEST is 1, as scripts/test
# sets it; a plain ctest run skips it (exit code 77). It builds the commit HEAD.
# Usage: reproducible_build.sh SOURCE_DIR
set -euo pipefail
[ "${MIRT_FULL_TEST:-0}" = 1 ] || { echo "skipped: set MIRT_FULL_TEST=1 to build the release twice"; exit 77; }
source_dir=$1
commit=$(git -C "$source_dir" rev-parse HEAD)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first="$work/first clone"
second="$work/elsewhere/second"
mkdir -p "$work/elsewhere"
for clone in "$first" "$second"; do
  git clone --quiet --no-checkout "$source_dir" "$clone"
  git -C "$clone" checkout --quiet "$commit"
done
# One after the other: each build uses every processor.
for clone in "$first" "$second"; do
  "$clone/scripts/release" >"$clone.log" 2>&1 || { cat "$clone.log"; exit 1; }
done

status=0
zip_name=$(cd "$first/dist" && ls Mirt95-*-win32.zip)
english_zip=$(cd "$first/dist" && ls Mirt95-*-win32-en.zip)
for file in "dist/$zip_name" "dist/$english_zip" \
            $(cd "$first" && ls build/release/bin/*.exe build/release/bin/*.dll); do
  if cmp -s "$first/$file" "$second/$file"; then
    echo "same bytes: $file"
  else
    echo "DIFFERENT: $file"
    status=1
  fi
done
python3 "$source_dir/tests/release/pe_stamps.py" "$first"/build/release/bin/*.exe \
    "$first"/build/release/bin/*.dll || status=1
echo "zip: $(stat -c %s "$first/dist/$zip_name") bytes"
exit "$status"
