// The source walk and the count over the join of movimento_mes and movimento_geral.

#include "Field.h"
#include "IntegerFields.h"
#include "QueryFixture.h"
#include "TransferStatements.h"
#include "UseLocale.h"

// Gives each test freshly filled tables whose join yields three rows, two for number 1 and one for
// number 6. Each other entry drops out for one reason: no 'Juro' in its text (2), no general
// record (3), a null key, which equals nothing in SQL, not even another null, or a null
// description (5), for which LIKE is not true.
class SourceJoin : public QueryTest {
protected:
    void SetUp() override
    {
        CreateTransferTables(database);
        database.ExecAll({
            // Two general records: two rows.
            "insert into movimento_mes values (1, 1, 1, 'Juros do mes', '2024-01-31', 341, 'C', 10.00)",
            "insert into movimento_geral values (1, 1, 99.00, 'A')",
            "insert into movimento_geral values (1, 1, 98.00, 'B')",
            "insert into movimento_mes values (2, 1, 1, 'Pagamento', '2024-01-31', 341, 'D', 5.00)",
            "insert into movimento_geral values (2, 1, 0, 'D')",
            // No general record.
            "insert into movimento_mes values (3, 1, 1, 'Juros', '2024-01-31', 341, 'C', 1.00)",
            // Null keys on both sides.
            "insert into movimento_mes values (null, 1, 1, 'Juros', '2024-01-31', 341, 'C', 1.00)",
            "insert into movimento_geral values (null, 1, 0, 'N')",
            "insert into movimento_mes values (4, null, 1, 'Juros', '2024-01-31', 341, 'C', 1.00)",
            "insert into movimento_geral values (4, null, 0, 'N')",
            // Null description.
            "insert into movimento_mes values (5, 1, 1, null, '2024-01-31', 341, 'C', 1.00)",
            "insert into movimento_geral values (5, 1, 0, 'E')",
            // "Juro" inside a longer text.
            "insert into movimento_mes values (6, 2, 3, 'Cobranca de Juros', '2024-02-29', 1, 'C', 20.50)",
            "insert into movimento_geral values (6, 2, 97.00, 'C')",
        });
    }
};

TEST_F(SourceJoin, WalksOneRowPerEntryAndGeneralRecordWithMovimentoMesColumnsFirst)
{
    // The expected texts, such as 20.5, are written with a decimal point.
    UseLocale locale("en_US");  // the rows are compared as texts
    TIBQuery* walk = NewQuery("o_movmes", SourceWalkLines());
    walk->Open();

    std::vector<std::string> names;
    for (int i = 0; i < walk->FieldCount(); ++i)
        names.push_back(walk->Fields(i)->FieldName());
    // Both tables have nosso_numero, area and valor, so the second of each gets a 1 appended to
    // stay distinct; nome occurs once and keeps its name.
    EXPECT_EQ(names, (std::vector<std::string>{"NOSSO_NUMERO", "AREA", "SEQUENCIAL", "DESCRICAO", "DATA_MOVIMENTO",
                                               "COD_BANCO", "TIP_MOVIMENTO", "VALOR", "NOSSO_NUMERO1", "AREA1",
                                               "VALOR1", "NOME"}));
    // Both spellings must lead to the same field object, not just to equal ones.
    EXPECT_EQ(walk->FieldByName("descricao"), walk->FieldByName("Descricao"));

    // Valor is movimento_mes's; the general record's arrives as Valor1.
    auto rows = RowsFromHere(*walk, {"Nosso_Numero", "descricao", "Valor", "valor1", "NOME"});
    // The walk orders by nosso_numero alone. Sorting just the two rows of number 1 puts 98 before
    // 99, while the row of number 6 must already come last by itself.
    std::sort(rows.begin(), rows.begin() + 2);  // equal numbers come in the server's order
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"1", "Juros do mes", "10", "98", "B"},
                                                           {"1", "Juros do mes", "10", "99", "A"},
                                                           {"6", "Cobranca de Juros", "20.5", "97", "C"}}));
}

TEST_F(SourceJoin, CountsTheSamePairsAsTheWalkYields)
{
    TIBQuery* count = NewQuery("IBQuery1", CountLines());
    TIntegerField* tot = NewCountField(&form, count);

    count->Open();
    // The field made before the opening must be the one that serves Tot; a count of one shows that
    // no second field was created beside it.
    EXPECT_EQ(count->FieldByName("Tot"), tot);
    EXPECT_EQ(count->FieldCount(), 1);
    // Two pairs for number 1 and one for number 6, as in the walk.
    EXPECT_EQ(tot->AsInteger(), 3);
}
