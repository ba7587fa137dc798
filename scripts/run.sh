#!/usr/bin/env bash
# Installs what is missing, starts the local Firebird server, makes the demo databases and
# the tool's log-in settings, builds, and starts the tool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/packages.sh"
"$root/scripts/firebird.sh"
"$root/scripts/demo-databases.sh"
"$root/scripts/build.sh"
set -a
# shellcheck disable=SC1091
. "$root/.local/firebird.env"
set +a

# The tool reads its log-in from this file; it refuses one that others can read.
config_dir="${XDG_CONFIG_HOME:-$HOME/.config}/Transfere"
mkdir -p "$config_dir"
(
  umask 077
  printf 'user_name=%s\npassword=%s\n' "$TRANSFERE_TEST_USER" "$TRANSFERE_TEST_PASSWORD" >"$config_dir/Transfere.ini"
)
chmod 600 "$config_dir/Transfere.ini"

cat <<TXT

Type into the window:
  Servidor:       $TRANSFERE_TEST_HOST
  Banco Origem:   $TRANSFERE_TEST_DBDIR/demo-origem.fdb
  Banco Destino:  $TRANSFERE_TEST_DBDIR/demo-destino.fdb
then press "Processa". A run copies the interest entries whose general record the
destination holds and whose row it lacks; run this script again to start over with fresh
demo databases.
TXT

program="$root/build/src/app/Transfere"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
echo "No desktop session found: starting the tool on a virtual display (xvfb-run)." >&2
exec xvfb-run -a "$program"
