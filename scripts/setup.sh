#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and builds into build/ (or $1); further
# arguments go to CMake. TAVRO_TARGET names the one target to build (default: everything);
# TAVRO_EXTRA_PACKAGES names Debian packages that this build needs besides the usual ones.
# The compiler's output is kept in BUILD_DIR/build.log and shown only when the build fails.
# Builds Release unless the arguments say otherwise, with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libpng-dev unifont freepats
          libgtest-dev libgmock-dev)
read -r -a extra <<<"${TAVRO_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")
missing=()
# One query for all of them: each dpkg-query reads the whole package database.
installed="$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
             awk '$2 == "install" && $3 == "ok" && $4 == "installed" {print $1}' || true)"
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

build_dir="${1:-build}"
shift || true
target=()
[ -n "${TAVRO_TARGET:-}" ] && target=(--target "$TAVRO_TARGET")
echo "Building ${TAVRO_TARGET:-everything} in $build_dir (some minutes the first time)"
mkdir -p "$build_dir"
log="$build_dir/build.log"
configure=(cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTAVRO_WERROR=ON "$@")
# A folder configured before, given no CMake arguments, is left to `cmake --build`: it
# configures again by itself when a CMake file has changed, and otherwise starts at once.
if [ $# -eq 0 ] && [ -f "$build_dir/CMakeCache.txt" ] &&
   { [ -f "$build_dir/Makefile" ] || [ -f "$build_dir/build.ninja" ]; }; then
  configure=(true)
fi
if ! { "${configure[@]}" &&
       cmake --build "$build_dir" -j"$(nproc)" "${target[@]}"; } >"$log" 2>&1; then
  cat "$log"
  echo "The build failed; its output is above and in $log" >&2
  exit 1
fi
