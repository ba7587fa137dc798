/*
 * Sets up the same two empty tables in a source and a destination, and reads back what a transfer
 * left in the destination. The free functions only build SQL text; a test runs it on the side it
 * wants filled. Each text is one block that loops on the server, so thousands of rows cost one
 * statement.
 */
#include "TransferDatabases.h"

namespace {

// Only movimento_geral has a primary key. The server takes duplicate entries in movimento_mes, so
// an entry written twice shows in the counts.
const std::vector<std::string> Schema = {
    "create table movimento_geral (nosso_numero integer not null, area integer not null, cliente varchar(40),"
    " primary key (nosso_numero, area))",
    "create table movimento_mes (nosso_numero integer not null, area integer not null, sequencial integer,"
    " data_movimento date, cod_banco integer, tip_movimento char(1), descricao varchar(60), valor numeric(15,2))",
    // Without it every entry look-up reads the whole table, and long runs slow down as they go.
    "create index movimento_mes_entrada on movimento_mes (nosso_numero, area, sequencial)",
};

}  // namespace

TransferDatabases::TransferDatabases()
{
    source.ExecAll(Schema);
    destination.ExecAll(Schema);
}

std::vector<Row> TransferDatabases::DestinationEntries()
{
    return destination.Query(
        "select nosso_numero, area, sequencial, data_movimento, cod_banco, tip_movimento, descricao, valor"
        " from movimento_mes order by nosso_numero, area, sequencial");
}

long long TransferDatabases::DestinationEntryCount()
{
    // No table counts -1 rows, so a missing answer cannot pass for an empty table.
    return std::stoll(destination.Scalar("select count(*) from movimento_mes").value_or("-1"));
}

std::string GeneralRecords(int first, int count)
{
    // The end is exclusive: first 1 and count 3000 loop while n < 3001.
    return "execute block as declare n integer = " + std::to_string(first) + "; begin"
           " while (n < " + std::to_string(first + count) + ") do begin"
           " insert into movimento_geral values (:n, 1, 'Cliente ' || :n); n = n + 1; end end";
}

std::string InterestEntries(int first, int count)
{
    return "execute block as declare n integer = " + std::to_string(first) + "; begin"
           " while (n < " + std::to_string(first + count) + ") do begin"
           " insert into movimento_mes values (:n, 1, 1, '2026-11-03', 341, 'C', 'Juros de mora', 12.50);"
           " n = n + 1; end end";
}
