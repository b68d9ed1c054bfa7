#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 5) on its seeds, which fuzz-seeds writes afresh
# into BUILD_DIR/fuzz-seeds: the files of the scenarios that the load and the play targets hold,
# pictures and message files. First each load target loads its seed, and the script fails
# unless that load runs through the checks, the conversions and the floors to the town without
# the error trap stepping in: a seed that the checks stop leaves the target fuzzing the checks
# alone. Likewise each play target runs its roads on its seed, and the script fails unless both
# run whole: every screen each is meant to reach, up to its last, and never the
# unrecoverable-error screen.
# BUILD_DIR is a build configured with -DTAVRO_FUZZ=ON and clang. New inputs that widen the
# coverage are kept in BUILD_DIR/fuzz-corpus; a crashing input is written to
# BUILD_DIR/fuzz-artifacts and the script ends with the failing target's exit code.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
shopt -s nullglob
build="$(cd "$1" && pwd)"
seconds="${2:-5}"
seeds="$build/fuzz-seeds"
corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
targets=(items scenario-file character-file floor-file play-scenario-file play-character-file play-floor-file bmp
         message-file)

rm -rf "$seeds"
"$build/fuzz/fuzz-seeds" "$seeds"
mkdir -p "$artifacts"

for target in scenario-file character-file floor-file play-scenario-file play-character-file play-floor-file; do
  case "$target" in
    play-*) whole="ran its roads whole" ;;
    *) whole="loaded to the town" ;;
  esac
  log="$build/fuzz-$target-seeds.log"
  files=("$seeds/$target"/*)
  status=0
  TAVRO_FUZZ_SEED_CHECK=1 "$build/fuzz/fuzz-$target" -artifact_prefix="$artifacts/$target-seed-" "${files[@]}" \
    >"$log" 2>&1 || status=$?
  passed="$(grep -c '^Executed ' "$log" || true)"
  if [ "${#files[@]}" -eq 0 ] || [ "$status" -ne 0 ] || [ "$passed" -ne "${#files[@]}" ]; then
    grep -v '^ *#[0-9]' "$log" | tail -n 12
    echo "fuzz-$target: $passed of its ${#files[@]} seeds in $seeds/$target $whole; see $log" >&2
    exit 1
  fi
  echo "fuzz-$target: every seed $whole (${#files[@]})"
done

for target in "${targets[@]}"; do
  log="$build/fuzz-$target.log"
  mkdir -p "$corpus/$target"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$corpus/$target" "$seeds/$target" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "fuzz-$target: ${runs:-?} executions in ${seconds} s"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz-$target failed; its input is in $artifacts" >&2
    exit "$status"
  fi
done
