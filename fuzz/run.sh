#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 5) on its seed corpus: the files of a test
# scenario written by make-test-scenario, and fuzz-seeds' pictures and message files.
# BUILD_DIR is a build configured with -DTAVRO_FUZZ=ON and clang. New inputs that widen the
# coverage are kept in BUILD_DIR/fuzz-corpus; a crashing input is written to
# BUILD_DIR/fuzz-artifacts and the script ends with the failing target's exit code.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="${2:-5}"
corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
maker="$(find "$build" -name make-test-scenario -type f -perm -u+x | head -n 1)"
[ -n "$maker" ] || { echo "make-test-scenario is not built in $build" >&2; exit 2; }

mkdir -p "$artifacts" "$corpus"/{items,scenario-file,character-file,floor-file,bmp,message-file}
scenario="$(mktemp -d)"
trap 'rm -rf "$scenario"' EXIT
"$maker" "$scenario" SEED 1
cp "$scenario/SEED-S2.DAT" "$corpus/scenario-file/"
cp "$scenario/SEED-C2.DAT" "$corpus/character-file/"
cp "$scenario/SEED-1F2.DAT" "$corpus/floor-file/"
# The item reader meets every kind of item in the first lines of a file: seeds of 4 KB keep
# its inputs, and so each of its runs, short.
for file in SEED-C2.DAT SEED-1F2.DAT; do head -c 4096 "$scenario/$file" >"$corpus/items/$file"; done
"$build/fuzz/fuzz-seeds" "$scenario"
cp "$scenario"/*.bmp "$corpus/bmp/"
cp "$scenario"/message-*.dat "$corpus/message-file/"

for target in items scenario-file character-file floor-file bmp message-file; do
  log="$build/fuzz-$target.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$corpus/$target" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "fuzz-$target: ${runs:-?} executions in ${seconds} s"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz-$target failed; its input is in $artifacts" >&2
    exit "$status"
  fi
done
