// The five statements of the transfer: the text that reaches the server, and the insert's
// parameter list through the text changes of two runs.

#include "QueryFixture.h"
#include "SqlTextSent.h"
#include "TransferStatements.h"

#include <algorithm>

namespace {

// One statement in three forms: the name of the query that holds it, the lines given to that
// query, and the exact text expected at the server.
struct SentText {
    QString query;
    std::vector<std::string> lines;
    std::string sent;
};

// The order of the entries matters: the test that runs them picks the two look-ups by positions 2
// and 3 and the insert by position 4.
std::vector<SentText> FiveStatements()
{
    // Each line ends in CR LF, the last one too, and its trailing blanks stay. The walk's empty
    // line becomes a bare CR LF before the Order by; the count ends with two of them, because its
    // last line is empty as well.
    const std::string join =
        "     From movimento_mes m,\r\n              movimento_geral g\r\n where m.nosso_numero = g.nosso_numero\r\n"
        "    and m.area = g.area\r\n    and m.descricao like '%Juro%'\r\n";
    // A marker such as :area is sent as a bare question mark, so the server sees the order of the
    // parameters but not their names.
    return {
        {"o_movmes", SourceWalkLines(), "SELECT * \r\n" + join + "\r\nOrder by m.nosso_numero\r\n"},
        {"IBQuery1", CountLines(), "SELECT count(*) as Tot \r\n" + join + "\r\n\r\n"},
        {"d_geral", GeneralLookupLines(), "select * from movimento_geral m\r\nwhere nosso_numero = ?\r\n  and area = ?\r\n"},
        {"d_movmes", EntryLookupLines(),
         "select * from movimento_mes m\r\nwhere nosso_numero = ?\r\n  and area = ?\r\n  and sequencial = ?\r\n"},
        {"d_apoio", {InsertLine1(), InsertLine2()},
         "Insert Into Movimento_Mes ( Nosso_Numero, Area, Data_Movimento, Cod_Banco, Tip_Movimento, Descricao, Valor ) "
         "\r\n values  ( ?, ?, ?, ?, ?, ?, ? )         \r\n"},
    };
}

void ExpectUntypedEntries(const TParams& params, const std::vector<std::string>& names)
{
    // Asserted rather than expected, so that the loop cannot index past the end of names when the
    // counts differ. A failure leaves only this helper; the calling test goes on.
    ASSERT_EQ(params.Count(), static_cast<int>(names.size()));
    for (int i = 0; i < params.Count(); ++i) {
        EXPECT_EQ(params.Items(i).Name(), names[static_cast<size_t>(i)]);
        EXPECT_EQ(params.Items(i).DataType(), TFieldType::ftUnknown) << names[static_cast<size_t>(i)];
        EXPECT_TRUE(params.Items(i).IsNull()) << names[static_cast<size_t>(i)];
        EXPECT_EQ(params.Items(i).ParamType(), TParamType::ptUnknown);
    }
}

// In the order and spelling of the markers in InsertLine2(), which the parameter list has to keep.
const std::vector<std::string> kInsertParams = {"Nosso_Numero", "Area",      "Data_Movimento", "Cod_Banco",
                                                "Tip_Movimento", "Descricao", "Valor"};

// Covers all seven parameters. Setting a value also types the entry, so the list is no longer
// untyped afterwards. The insert leaves out sequencial, which therefore stays null.
void GiveInsertValues(TIBQuery& insert, std::int32_t number)
{
    insert.ParamByName("Nosso_Numero").SetValue(number);
    insert.ParamByName("Area").SetValue(std::int32_t{1});
    insert.ParamByName("Data_Movimento").SetValue(DateTime{45000});
    insert.ParamByName("Cod_Banco").SetValue(std::int32_t{341});
    insert.ParamByName("Tip_Movimento").SetValue("C");
    insert.ParamByName("Descricao").SetValue("Juros do mes");
    // The count is in ten-thousandths: 125000 is 12.50, the value the two-run test reads back from
    // the table.
    insert.ParamByName("Valor").SetValue(Currency::FromCount(125000));
}

}  // namespace

class StatementText : public QueryTest {
protected:
    void SetUp() override { CreateTransferTables(database); }
};

// The server's own record of its prepared statements shows the text byte for byte.
TEST_F(StatementText, EachStatementReachesTheServerAsItsLinesJoinedWithMarkersReplaced)
{
    const std::vector<SentText> statements = FiveStatements();
    std::vector<TIBQuery*> queries;
    for (const SentText& statement : statements) {
        TIBQuery* query = NewQuery(statement.query, statement.lines);
        // The converted text is checked by itself first, so that a wrong conversion shows up apart
        // from a statement that never reached the server.
        EXPECT_EQ(TextSentToServer(query->SQL().Text()), statement.sent) << statement.query.toStdString();
        queries.push_back(query);
    }
    // The look-ups need values before they open. The number is arbitrary, as no row has to match.
    for (TIBQuery* lookup : {queries[2], queries[3]})
        for (int i = 0; i < lookup->Params().Count(); ++i)
            lookup->Params().Items(i).SetValue(std::int32_t{1});
    GiveInsertValues(*queries[4], 7);
    for (size_t i = 0; i < 4; ++i)
        queries[i]->Open();
    queries[4]->ExecSQL();

    std::vector<std::string> prepared;
    // The monitoring table lists only statements that exist at this moment, so the queries are
    // neither closed nor cleared before it is read.
    for (const Row& row : database.Query("select mon$sql_text from mon$statements"))
        prepared.push_back(row[0].value_or(""));
    // Searched one by one, since the table may list other statements too and promises no order.
    for (const SentText& statement : statements)
        EXPECT_NE(std::find(prepared.begin(), prepared.end(), statement.sent), prepared.end())
            << statement.query.toStdString() << " was not prepared as expected";
}

TEST_F(StatementText, EveryRunRebuildsTheInsertParametersUntypedFromItsTwoLines)
{
    // As in the run, a look-up of the same transaction is open while the insert executes.
    TIBQuery* lookup = NewQuery("d_geral", {"select * from movimento_geral"});
    lookup->Open();
    TIBQuery* insert = NewQuery("d_apoio", {});
    // The second run is the one that matters: it starts from a prepared statement with typed
    // parameters, and clearing the text has to undo both.
    for (std::int32_t run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        insert->SQL().Clear();
        EXPECT_EQ(insert->Params().Count(), 0);
        EXPECT_FALSE(insert->Prepared());
        insert->SQL().Add(InsertLine1());
        // The first line has no marker, so the whole list must come from the second.
        EXPECT_EQ(insert->Params().Count(), 0);
        insert->SQL().Add(InsertLine2());
        // In run 2 the same names had types and values a moment ago. The clearing removed those
        // entries, so the new ones start untyped.
        ExpectUntypedEntries(insert->Params(), kInsertParams);

        GiveInsertValues(*insert, run);
        EXPECT_EQ(insert->ParamByName("Valor").DataType(), TFieldType::ftBCD);
        insert->ExecSQL();
        EXPECT_TRUE(insert->Prepared());
    }
    lookup->Close();
    EXPECT_EQ(database.Query("select nosso_numero, valor from movimento_mes order by nosso_numero"),
              (std::vector<Row>{{"1", "12.50"}, {"2", "12.50"}}));
}

TEST_F(StatementText, AddingALineHandsOnTheEntriesWhoseMarkersStay)
{
    TIBQuery* query = NewQuery("d_geral", {"select * from movimento_geral", "where nosso_numero = :nosso_numero"});
    query->ParamByName("nosso_numero").SetValue(std::int32_t{5});

    // The new text rebuilds the list, yet nosso_numero keeps its type and its 5 because its marker
    // is still there; area is new and starts untyped.
    query->SQL().Add("  and area = :area");
    ASSERT_EQ(query->Params().Count(), 2);
    EXPECT_EQ(query->Params().Items(0).DataType(), TFieldType::ftInteger);
    EXPECT_EQ(query->Params().Items(0).Value(), TypedValue(std::int32_t{5}));
    EXPECT_EQ(query->Params().Items(1).DataType(), TFieldType::ftUnknown);

    // A copy, because the clearing empties the lines that are then added back.
    const std::vector<std::string> lines = query->SQL().Lines();
    query->SQL().Clear();
    for (const std::string& line : lines)
        query->SQL().Add(line);
    // The text is the same as before, but the 5 is gone: with the text empty no marker was left to
    // carry its entry over.
    ExpectUntypedEntries(query->Params(), {"nosso_numero", "area"});
}

TEST_F(StatementText, ClearingATextWithoutLinesChangesNothing)
{
    TIBQuery* query = NewQuery("d_apoio", {});
    // No marker stands behind this entry, so a rebuild from the empty text would drop it. That it
    // survives shows that clearing an empty text rebuilds nothing.
    query->Params().Add("kept", TFieldType::ftInteger);
    query->SQL().Clear();
    ASSERT_EQ(query->Params().Count(), 1);
    EXPECT_EQ(query->Params().Items(0).Name(), "kept");
}
