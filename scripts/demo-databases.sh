#!/usr/bin/env bash
# Creates the two demo databases anew: a source with qualifying and non-qualifying
# entries, and a destination that holds some of the general records and some of the
# entries already. Needs the server and the log-in of scripts/firebird.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
set -a
# shellcheck disable=SC1091
. "$root/.local/firebird.env"
set +a

source_db="$TRANSFERE_TEST_DBDIR/demo-origem.fdb"
dest_db="$TRANSFERE_TEST_DBDIR/demo-destino.fdb"
login="user '$TRANSFERE_TEST_USER' password '$TRANSFERE_TEST_PASSWORD'"

drop_if_present() {
  # The log-in goes through the environment, not the command line that others can read.
  ISC_USER="$TRANSFERE_TEST_USER" ISC_PASSWORD="$TRANSFERE_TEST_PASSWORD" \
    isql-fb -q "$TRANSFERE_TEST_HOST:$1" >/dev/null 2>&1 <<<"drop database;" || true
}

schema="
create table movimento_geral (
  nosso_numero integer not null,
  area integer not null,
  cliente varchar(40),
  primary key (nosso_numero, area));
create table movimento_mes (
  nosso_numero integer not null,
  area integer not null,
  sequencial integer,
  data_movimento date,
  cod_banco integer,
  tip_movimento char(1),
  descricao varchar(60),
  valor numeric(15,2));
create index movimento_mes_entrada on movimento_mes (nosso_numero, area, sequencial);
commit;"

drop_if_present "$source_db"
drop_if_present "$dest_db"

isql-fb -q >/dev/null <<SQL
create database '$TRANSFERE_TEST_HOST:$source_db' $login default character set NONE;
$schema
insert into movimento_geral values (1001, 1, 'Ana Souza');
insert into movimento_geral values (1002, 1, 'Bruno Lima');
insert into movimento_geral values (1003, 2, 'Carla Dias');
insert into movimento_geral values (1004, 2, 'Davi Rocha');
insert into movimento_geral values (1005, 3, 'Elisa Prado');
insert into movimento_mes values (1001, 1, 1, '2026-11-03', 341, 'C', 'Juros de mora', 12.50);
insert into movimento_mes values (1001, 1, 2, '2026-11-03', 341, 'D', 'Tarifa bancaria', 4.90);
insert into movimento_mes values (1002, 1, 1, '2026-11-05', 237, 'C', 'Juros sobre saldo', 3.75);
insert into movimento_mes values (1003, 2, 1, '2026-11-10', 1, 'C', 'Juros de mora', 21.00);
insert into movimento_mes values (1003, 2, 2, '2026-11-11', 1, 'C', 'Juros compensatorios', 8.10);
insert into movimento_mes values (1004, 2, 1, '2026-11-12', 104, 'C', 'Juros de mora', 15.30);
insert into movimento_mes values (1005, 3, 1, '2026-11-20', 33, 'C', 'Juros sobre saldo', 1.05);
insert into movimento_mes values (1006, 3, 1, '2026-11-21', 33, 'C', 'Juros de mora', 9.99);
commit;
SQL

# In the destination a new row takes the next sequence number of its entry, so entries
# copied in an earlier run are found again by a later one.
isql-fb -q >/dev/null <<SQL
create database '$TRANSFERE_TEST_HOST:$dest_db' $login default character set NONE;
$schema
set term ^;
create trigger movimento_mes_sequencial for movimento_mes before insert as
begin
  if (new.sequencial is null) then
    select coalesce(max(sequencial), 0) + 1 from movimento_mes
     where nosso_numero = new.nosso_numero and area = new.area
      into new.sequencial;
end^
set term ;^
insert into movimento_geral values (1001, 1, 'Ana Souza');
insert into movimento_geral values (1003, 2, 'Carla Dias');
insert into movimento_geral values (1004, 2, 'Davi Rocha');
insert into movimento_geral values (1005, 3, 'Elisa Prado');
insert into movimento_mes values (1004, 2, 1, '2026-11-12', 104, 'C', 'Juros de mora', 15.30);
commit;
SQL

echo "Demo databases ready:"
echo "  source:      $source_db"
echo "  destination: $dest_db"
