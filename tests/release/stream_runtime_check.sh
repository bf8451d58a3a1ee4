#!/usr/bin/env bash
# No windowed program of the release nor the engine links the C++ stream, locale or
# filesystem runtime: their link maps (maps/NAME.map of the Windows tree) name no such
# member of libstdc++ and no such symbol. The terminal tool mirtcal writes its console
# output through C++ streams and is not checked.
# Usage: stream_runtime_check.sh BUILD_DIR
set -euo pipefail
build_dir=$1
# Members of libstdc++.a that hold the streams, the locales and std::filesystem.
members='locale|ios|stream|codecvt|ctype|facets|numpunct|monetary|messages|time_members|collate|fs_|filesystem|globals_io|compatibility'
# The mangled names of their classes: std::locale, std::ios_base, std::basic_ios,
# basic_streambuf, basic_filebuf, basic_[io]stream, std::filesystem.
symbols='_ZNSt6locale|_ZNSt8ios_base|_ZNSt9basic_ios|_ZNSt15basic_streambuf|_ZNSt13basic_filebuf|_ZNSo|_ZNSi|_ZNSt10filesystem|_ZNSt7__cxx1119basic_ostringstream|_ZNSt7__cxx1118basic_stringstream'
failures=0 checked=0
while IFS= read -r file; do
  [ -n "$file" ] || continue
  name=$(basename "$file"); name=${name%.*}; name=$(echo "$name" | tr 'A-Z' 'a-z')
  [ "$name" != mirtcal ] || continue
  map="$build_dir/maps/$name.map"
  if [ ! -f "$map" ]; then
    echo "FAIL $name: no link map $map"; failures=$((failures + 1)); continue
  fi
  checked=$((checked + 1))
  pulled=$(grep -oE 'libstdc\+\+\.a\([^)]*\)' "$map" | sort -u | grep -E "\((${members})[^)]*\)" || true)
  named=$(grep -oE "(${symbols})[A-Za-z0-9_]*" "$map" | sort -u | head -5 || true)
  if [ -n "$pulled" ] || [ -n "$named" ]; then
    echo "FAIL $name links the stream runtime:" $pulled $named
    failures=$((failures + 1))
  else
    echo "ok   $name: no stream, locale or filesystem runtime"
  fi
done < "$build_dir/shipped-programs.txt"
[ "$checked" -gt 0 ] || { echo "FAIL no shipped program listed in $build_dir/shipped-programs.txt"; exit 1; }
[ "$failures" -eq 0 ]
