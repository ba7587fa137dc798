#!/usr/bin/env bash
# Starts the local Firebird server on loopback (as its own service user), and makes the
# log-in that the tests and the demo use. Safe to run twice.
#
# Writes .local/firebird.env (owner-only) with:
#   TRANSFERE_TEST_HOST, TRANSFERE_TEST_USER, TRANSFERE_TEST_PASSWORD, TRANSFERE_TEST_DBDIR,
#   TRANSFERE_TEST_OTHER_USER (a second log-in with no rights of its own, same password),
#   TRANSFERE_TEST_ADMIN_USER (a third log-in that may manage users when it attaches with
#   the role RDB$ADMIN, same password: tests make log-ins of their own with it)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
envfile="$root/.local/firebird.env"
dbdir=/tmp/transfere-db
user=TRANSFERE
other_user=TRANSFERE_OTHER
admin_user=TRANSFERE_ADMIN

# The address that the server listens on, and that this script waits on. A name would not
# do: where localhost stands for ::1 as well (as on a standard Debian), the server binds
# ::1 alone.
host=127.0.0.1
port=3050
# The name that the tests and the demo connect to, as the main window's server box holds
# it at start: the client library tries each address of the name in turn, so it reaches
# the server on 127.0.0.1 also where the name stands for ::1 first.
client_host=localhost
conf=/etc/firebird/3.0/firebird.conf

server_listening() {
  (exec 3<>"/dev/tcp/$host/$port") 2>/dev/null
}

# The server keeps its lock files here; it is a tmpfs entry that a fresh boot lacks.
install -d -o firebird -g firebird -m 0770 /tmp/firebird
# Databases of the tests and the demo: the server, not the caller, creates the files.
install -d -o firebird -g firebird -m 0770 "$dbdir"

if ! server_listening; then
  if grep -Eq '^\s*RemoteBindAddress\s*=' "$conf"; then
    sed -i -E "s/^\s*RemoteBindAddress\s*=.*/RemoteBindAddress = $host/" "$conf"
  else
    echo "RemoteBindAddress = $host" >>"$conf"
  fi
  # A server that is up already (the package's service) listens elsewhere: it has to
  # start again to take the address.
  if command -v systemctl >/dev/null && systemctl is-active --quiet firebird3.0 2>/dev/null; then
    systemctl stop firebird3.0
  fi
  start-stop-daemon --stop --quiet --oknodo --retry 10 --exec /usr/sbin/fbguard
  start-stop-daemon --stop --quiet --oknodo --retry 15 --exec /usr/sbin/firebird
  runuser -u firebird -- /usr/sbin/fbguard -daemon -forever
  for _ in $(seq 1 300); do
    server_listening && break
    sleep 0.1
  done
  server_listening || { echo "The Firebird server did not start listening on $host:$port" >&2; exit 1; }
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
create database '$host:$admin_db' user 'SYSDBA' password '$ISC_PASSWORD';
create or alter user $user password '$password' using plugin Srp;
grant create database to user $user;
create or alter user $other_user password '$password' using plugin Srp;
create or alter user $admin_user password '$password' using plugin Srp grant admin role;
commit;
drop database;
SQL

umask 077
cat >"$envfile" <<ENV
TRANSFERE_TEST_HOST=$client_host
TRANSFERE_TEST_USER=$user
TRANSFERE_TEST_PASSWORD=$password
TRANSFERE_TEST_DBDIR=$dbdir
TRANSFERE_TEST_OTHER_USER=$other_user
TRANSFERE_TEST_ADMIN_USER=$admin_user
ENV
echo "Firebird server ready on $host:$port, reached as $client_host (log-in in .local/firebird.env)"
