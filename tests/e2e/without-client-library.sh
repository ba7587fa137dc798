#!/bin/sh
# Runs a program where the Firebird client library cannot be loaded: in a mount namespace
# of its own, the file that the library search finds for libfbclient.so.2 reads as empty.
# Needs the right to make mount namespaces (root).
set -eu
library=$(ldconfig -p | sed -n 's/^[[:space:]]*libfbclient\.so\.2 (.*) => //p' | head -n 1)
[ -n "$library" ] || { echo "libfbclient.so.2 is not in the library search" >&2; exit 2; }
exec unshare --mount -- sh -c 'mount --bind /dev/null "$1" && shift && exec "$@"' hide "$library" "$@"
