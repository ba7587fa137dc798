#!/usr/bin/env bash
# Installs what is missing, starts the local Firebird server, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/packages.sh"
"$root/scripts/firebird.sh"
"$root/scripts/build.sh"
set -a
# shellcheck disable=SC1091
. "$root/.local/firebird.env"
set +a
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
