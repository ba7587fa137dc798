#!/usr/bin/env bash
# Installs what is missing, starts the local Firebird server, builds the transfer benchmark
# and runs it (arguments: source sizes in entries, default 5000 20000). It prints figures
# and fails only when a run cannot be made. The form is also measured on an X display:
# the one that DISPLAY names, else a virtual desktop of the script's own (an X server and
# a window manager), stopped again at the end.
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

desktop_pids=()
stop_desktop() {
  for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [[ -n "${desktop_dir:-}" ]]; then rm -rf "$desktop_dir"; fi
}
trap stop_desktop EXIT

# Waits up to ten seconds for a command to succeed.
wait_for() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}

if [[ -z "${DISPLAY:-}" ]]; then
  desktop_dir=$(mktemp -d)
  if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    # Qt wants one, and complains on standard error without it.
    mkdir -m 700 "$desktop_dir/runtime"
    export XDG_RUNTIME_DIR="$desktop_dir/runtime"
  fi
  # The server picks a free display itself and writes its number to the given stream.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$desktop_dir/display" 2>/dev/null &
  desktop_pids+=($!)
  wait_for test -s "$desktop_dir/display" || { echo "Xvfb gave no display number" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$desktop_dir/display")"
  openbox >/dev/null 2>&1 &
  desktop_pids+=($!)
  wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    { echo "openbox did not take over the display" >&2; exit 1; }
fi

"$build/bench/transfer_bench" "$@"
