#!/usr/bin/env bash
# Installs what is missing, starts the local Firebird server, builds the transfer benchmark
# and runs it (arguments: source sizes in entries, default 5000 20000). It prints figures
# and fails only when a run cannot be made.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TRANSFERE_BUILD_DIR:-$root/build}"
"$root/scripts/packages.sh"
"$root/scripts/firebird.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target transfer_bench
set -a
# shellcheck disable=SC1091
. "$root/.local/firebird.env"
set +a
exec "$build/bench/transfer_bench" "$@"
