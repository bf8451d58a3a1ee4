#!/usr/bin/env bash
# No program of the release (the terminal tool mirtcal among them) nor the engine links the
# C++ stream, locale or filesystem runtime, nor the exception runtime (the throwing library
# objects, the unwinder, the POSIX thread layer under them): their link maps (maps/NAME.map
# of the Windows tree) name no such member and no such symbol.
# Usage: stream_runtime_check.sh BUILD_DIR
set -euo pipefail
build_dir=$1
# Members of libstdc++.a that hold the streams, the locales and std::filesystem.
members='locale|ios|stream|codecvt|ctype|facets|numpunct|monetary|messages|time_members|collate|fs_|filesystem|globals_io|compatibility'
# The mangled names of their classes: std::locale, std::ios_base, std::basic_ios,
# basic_streambuf, basic_filebuf, basic_[io]stream, std::filesystem.
# The exception runtime's members, in libstdc++, libgcc_eh and libwinpthread.
throwing='libstdc\+\+\.a\((eh_personality|eh_throw|functexcept|cow-stdexcept|cow-string-inst)\.o\)|libgcc_eh\.a\(unwind[^)]*\)|libpthread\.a\(libwinpthread_la-thread\.o\)'
symbols='_ZNSt6locale|_ZNSt8ios_base|_ZNSt9basic_ios|_ZNSt15basic_streambuf|_ZNSt13basic_filebuf|_ZNSo|_ZNSi|_ZNSt10filesystem|_ZNSt7__cxx1119basic_ostringstream|_ZNSt7__cxx1118basic_stringstream'
failures=0 checked=0
while IFS= read -r file; do
  [ -n "$file" ] || continue
  name=$(basename "$file"); name=${name%.*}; name=$(echo "$name" | tr 'A-Z' 'a-z')
  map="$build_dir/maps/$name.map"
  if [ ! -f "$map" ]; then
    echo "FAIL $name: no link map $map"; failures=$((failures + 1)); continue
  fi
  checked=$((checked + 1))
  pulled=$(grep -oE 'libstdc\+\+\.a\([^)]*\)' "$map" | sort -u | grep -E "\((${members})[^)]*\)" || true)
  named=$(grep -oE "(${symbols})[A-Za-z0-9_]*" "$map" | sort -u | head -5 || true)
  thrown=$(grep -oE "$throwing" "$map" | sort -u || true)
  if [ -n "$pulled" ] || [ -n "$named" ]; then
    echo "FAIL $name links the stream runtime:" $pulled $named
    failures=$((failures + 1))
  elif [ -n "$thrown" ]; then
    echo "FAIL $name links the exception runtime:" $thrown
    failures=$((failures + 1))
  else
    echo "ok   $name: no stream, locale, filesystem or exception runtime"
  fi
done < "$build_dir/shipped-programs.txt"
[ "$checked" -gt 0 ] || { echo "FAIL no shipped program listed in $build_dir/shipped-programs.txt"; exit 1; }
[ "$failures" -eq 0 ]
