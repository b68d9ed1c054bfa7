#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer that halts on the first error. Then builds
# the fuzz targets with clang and runs each for a few seconds on its seeds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="$(nproc)"

bash scripts/setup.sh build
# The tests remove what they write into the temporary folder: they run in an empty one, and
# anything left there fails the run (a failing test's kept folder is named in its output).
tmp="$(mktemp -d)"
TMPDIR="$tmp" ctest --test-dir build --output-on-failure -j"$jobs"
if [ -n "$(ls -A "$tmp")" ]; then
  find "$tmp" | head -n 20
  echo "The tests left the files above in the temporary folder" >&2
  exit 1
fi
rmdir "$tmp"

# Line tables are all a sanitizer's report needs; full debug information costs about a tenth
# more of this build.
bash scripts/setup.sh build-sanitize -DTAVRO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

TAVRO_EXTRA_PACKAGES="clang libclang-rt-14-dev" TAVRO_TARGET=fuzz-all \
  bash scripts/setup.sh build-fuzz -DTAVRO_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++
bash fuzz/run.sh build-fuzz "${TAVRO_FUZZ_SECONDS:-5}"
