#!/usr/bin/env bash
# Starts the local Firebird server on loopback (as its own service user), and makes the
# log-in that the tests and the demo use. Safe to run twice.
#
# Writes .local/firebird.env (owner-only) with:
#   TRANSFERE_TEST_HOST, TRANSFERE_TEST_USER, TRANSFERE_TEST_PASSWORD, TRANSFERE_TEST_DBDIR,
#   TRANSFERE_TEST_OTHER_USER (a second log-in with no rights of its own, same password)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
envfile="$root/.local/firebird.env"
dbdir=/tmp/transfere-db
user=TRANSFERE
other_user=TRANSFERE_OTHER

server_listening() {
  (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null
}

# The server keeps its lock files here; it is a tmpfs entry that a fresh boot lacks.
install -d -o firebird -g firebird -m 0770 /tmp/firebird
# Databases of the tests and the demo: the server, not the caller, creates the files.
install -d -o firebird -g firebird -m 0770 "$dbdir"

if ! server_listening; then
  # The packaged configuration binds the server to localhost only.
  grep -Eq '^\s*RemoteBindAddress\s*=\s*localhost' /etc/firebird/3.0/firebird.conf ||
    echo 'RemoteBindAddress = localhost' >>/etc/firebird/3.0/firebird.conf
  runuser -u firebird -- /usr/sbin/fbguard -daemon -forever
  for _ in $(seq 1 100); do
    server_listening && break
    sleep 0.1
  done
  server_listening || { echo "The Firebird server did not start listening on 127.0.0.1:3050" >&2; exit 1; }
fi

mkdir -p "$root/.local"
chmod 0700 "$root/.local"
if [ -f "$envfile" ]; then
  # shellcheck disable=SC1090
  . "$envfile"
  password=$TRANSFERE_TEST_PASSWORD
else
  password=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
fi

# The package keeps the administrator's password in this root-only file.
# shellcheck disable=SC1091
. /etc/firebird/3.0/SYSDBA.password
admin_db="$dbdir/admin-$$.fdb"
isql-fb -q >/dev/null <<SQL
create database 'localhost:$admin_db' user 'SYSDBA' password '$ISC_PASSWORD';
create or alter user $user password '$password' using plugin Srp;
grant create database to user $user;
create or alter user $other_user password '$password' using plugin Srp;
commit;
drop database;
SQL

umask 077
cat >"$envfile" <<ENV
TRANSFERE_TEST_HOST=localhost
TRANSFERE_TEST_USER=$user
TRANSFERE_TEST_PASSWORD=$password
TRANSFERE_TEST_DBDIR=$dbdir
TRANSFERE_TEST_OTHER_USER=$other_user
ENV
echo "Firebird server ready on localhost:3050 (log-in in .local/firebird.env)"
