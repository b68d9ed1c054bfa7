#!/usr/bin/env bash
# Sets up, builds and starts tavro in the scenario folder ($1, default ~/tavro-scenarios).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh" "$here/build"
folder="${1:-$HOME/tavro-scenarios}"
mkdir -p "$folder"
cd "$folder"
exec "$here/build/src/tavro"
