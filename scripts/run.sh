#!/usr/bin/env bash
# Sets up, builds the program alone and starts it in the scenario folder ($1, default
# ~/tavro-scenarios). The tests are built by scripts/test.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
TAVRO_TARGET=tavro bash "$here/scripts/setup.sh" "$here/build"
folder="${1:-$HOME/tavro-scenarios}"
mkdir -p "$folder"
cd "$folder"
exec "$here/build/src/tavro"
