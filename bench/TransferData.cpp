/*
 * Builds the two databases of a measurement in a fixed order: tables, rows, index statistics, then
 * disconnection. Both are filled by the same server-side loop and differ only in the row
 * statements pasted into it. What the source has and the destination lacks is therefore decided by
 * the two FillBlock calls in the constructor.
 */
#include "TransferData.h"

#include <string>

namespace {
void CreateTables(TempDatabase& database)
{
    database.ExecAll({"create table movimento_geral (nosso_numero integer not null, area integer not null, "
                      "cliente varchar(40), primary key (nosso_numero, area))",
                      "create table movimento_mes (nosso_numero integer not null, area integer not null, "
                      "sequencial integer, data_movimento date, cod_banco integer, tip_movimento char(1), "
                      "descricao varchar(60), valor numeric(15,2))",
                      "create index movimento_mes_entrada on movimento_mes (nosso_numero, area, sequencial)"});
}

// A loop on the server: one statement fills a table, whatever its size.
std::string FillBlock(int generalRecords, const std::string& body)
{
    // The body is pasted inside the loop, so it must be whole statements ending in semicolons, and
    // it may use :g, :n and :a. For g = 4 the key is n = 100004, a = 1 + mod(4, 3) = 2.
    return "execute block as declare g integer = 0; declare n integer; declare a integer; begin "
           "while (g < " + std::to_string(generalRecords) + ") do begin "
           "n = 100000 + g; a = 1 + mod(g, 3); " + body + " g = g + 1; end end";
}

constexpr const char* kGeneralRow = "insert into movimento_geral values (:n, :a, 'Cliente ' || :n);";
// The remainder by 28 keeps the dates from the 1st to the 28th: g = 30 gives 2026-11-03 and a
// value of 30.25.
constexpr const char* kFirstEntry =
    "insert into movimento_mes values (:n, :a, 1, dateadd(mod(:g, 28) day to date '2026-11-01'), 341, 'C', "
    "'Juros de mora', mod(:g, 1000) + 0.25);";
constexpr const char* kSecondEntry =
    "insert into movimento_mes values (:n, :a, 2, dateadd(mod(:g, 28) day to date '2026-11-01'), 237, 'C', "
    "'Juros sobre saldo', mod(:g, 700) + 0.5);";
// This description does not contain "Juro", so the walk's filter leaves the entry out.
constexpr const char* kFeeEntry =
    "insert into movimento_mes values (:n, :a, 3, date '2026-11-28', 341, 'D', 'Tarifa bancaria', 4.9);";
}  // namespace

TransferData::TransferData(int entries)
    : entries_(entries), source_("bench-origem"), destination_("bench-destino")
{
    // Each general record brings two qualifying entries: 200 entries need 100 records, and the
    // source then holds 300 rows with the fees.
    const int generalRecords = entries / 2;
    CreateTables(source_);
    CreateTables(destination_);
    source_.Exec(FillBlock(generalRecords, std::string(kGeneralRow) + kFirstEntry + kSecondEntry + kFeeEntry));
    // Leaving out the second entry is what gives the transfer something to copy.
    destination_.Exec(FillBlock(generalRecords, std::string(kGeneralRow) + kFirstEntry));
    // Fresh statistics, so that both joins and look-ups use the key indexes.
    for (TempDatabase* database : {&source_, &destination_})
        database->ExecAll({"set statistics index movimento_mes_entrada"});
    // The fixtures' own attachments would otherwise stay open through the measurement.
    source_.Disconnect();
    destination_.Disconnect();
}
