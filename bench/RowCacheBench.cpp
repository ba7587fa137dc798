// Walks 100,000 rows through a query and reports what its row cache holds per row against
// the slot size that the result's description gives, and the walk's time against bare
// fetches of the same statement. Needs the test server (.local/firebird.env).

#include "IBQuery.h"
#include "IBStatement.h"
#include "IBTestConnection.h"
#include "TempDatabase.h"

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

constexpr int kRows = 100000;
const std::string kSelect = "select * from movimento_mes order by nosso_numero";

double SecondsOf(const auto& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Fill(TempDatabase& database)
{
    database.ExecAll({
        "create table movimento_mes (nosso_numero integer, area integer, sequencial integer, descricao varchar(60), "
        "data_movimento date, cod_banco integer, tip_movimento char(1), valor numeric(15,2))",
        "execute block as declare i integer = 0; begin while (i < " + std::to_string(kRows) +
            ") do begin insert into movimento_mes values (:i, mod(:i, 7), 1, 'Juros do mes ' || :i, "
            "dateadd(mod(:i, 365) day to date '2024-01-01'), 341, 'C', :i / 100.0); i = i + 1; end end",
    });
}

int Run()
{
    TempDatabase database("bench");
    Fill(database);
    TComponent form(nullptr);
    TIBDatabase* connection = NewConnection(&form, "IbOrigem", database);
    TIBTransaction* transaction = NewTransaction(&form, "IbTrans", connection);

    // The reference: the same statement's rows fetched into the column buffers only, once
    // before and once after the walk, so that neither side has the server's cache to itself.
    IBStatement bare;
    int fetched = 0;
    const auto bareFetches = [&] {
        fetched = 0;
        return SecondsOf([&] {
            bare.OpenCursor(*transaction);
            while (bare.Fetch())
                ++fetched;
            bare.CloseCursor();
        });
    };
    connection->Open();
    transaction->StartTransaction();
    bare.Prepare(*connection, *transaction, kSelect, false);
    const double bareBefore = bareFetches();

    auto* walk = new TIBQuery(&form);
    walk->SetName("o_movmes");
    walk->SetDatabase(connection);
    walk->SetTransaction(transaction);
    walk->SQL().Add(kSelect);
    int walked = 0;
    const double querySeconds = SecondsOf([&] {
        for (walk->Open(); !walk->Eof(); walk->Next())
            ++walked;
    });
    const std::size_t slot = walk->RowLayout().SlotSize();
    const int columns = walk->RowLayout().ColumnCount();
    const std::size_t reserved = walk->RowCache().ReservedBytes();
    const double perRow = static_cast<double>(reserved) / walked;
    const double bareSeconds = std::min(bareBefore, bareFetches());
    bare.Release();
    walk->Close();
    form.FreeComponentsNewestFirst();

    std::printf("rows walked: %d (bare fetches: %d)\n", walked, fetched);
    std::printf("slot size from the result's description: %zu bytes (%d columns)\n", slot, columns);
    std::printf("row cache: %zu bytes reserved for %d rows: %.2f bytes per row, %.4f x the slot size\n", reserved,
                walked, perRow, perRow / static_cast<double>(slot));
    std::printf("walk time: %.3f s through the query, %.3f s bare: %.2f x\n", querySeconds, bareSeconds,
                querySeconds / bareSeconds);
    return walked == kRows ? 0 : 1;
}

}  // namespace

int main()
{
    try {
        return Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
