// The form's database components as its stored definition sets them up, and the statement
// texts that the real form sends to the server, as the server records them.

#include "TestServer.h"
#include "TransferFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Google Test builds a new object for each test, so a test gets its own two databases and its own
// unconnected form; SetUp adds the tables before the test body runs.
class FormSettings : public testing::Test, public TransferFixture {
protected:
    void SetUp() override { CreateTables(); }
};

// Takes a copy and sorts it, since the server lists its statements in no order. Repeated texts are
// kept, so a statement prepared twice makes the comparison fail.
std::vector<std::string> Sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Shared by the walk and the count, which differ in their select list and in what follows. Blanks
// and CR LF pairs matter, because the texts are compared character for character.
const std::string kJoin = "     From movimento_mes m,\r\n"
                          "              movimento_geral g\r\n"
                          " where m.nosso_numero = g.nosso_numero\r\n"
                          "    and m.area = g.area\r\n"
                          "    and m.descricao like '%Juro%'\r\n";

TEST_F(FormSettings, EachStatementReachesTheServerCharacterForCharacter)
{
    // The flag puts the general record 1, 1 in the destination as well. Without it the entry would
    // be passed over and no insert would be prepared.
    AddWalkedEntries({"1, 1, 1, 'Juros'"}, true);
    FillBoxes();
    ASSERT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    // One row read and one written shows that the run got as far as the insert, so its text must
    // be among the destination's statements.
    ASSERT_EQ(Display(), "1/1 [1] [Juros] Lidos: 1, Gravados: 1");

    // Every statement stays prepared after the run: the walk, the count and the look-ups
    // open, the insert until its text changes.
    EXPECT_EQ(Sorted(StatementsOfTheForm(source)),
              Sorted({"SELECT * \r\n" + kJoin + "\r\nOrder by m.nosso_numero\r\n",
                      "SELECT count(*) as Tot \r\n" + kJoin + "\r\n\r\n"}));
    EXPECT_EQ(Sorted(StatementsOfTheForm(destination)),
              Sorted({"select * from movimento_geral m\r\nwhere nosso_numero = ?\r\n  and area = ?\r\n",
                      "select * from movimento_mes m\r\nwhere nosso_numero = ?\r\n  and area = ?\r\n"
                      "  and sequencial = ?\r\n",
                      "Insert Into Movimento_Mes ( Nosso_Numero, Area, Data_Movimento, Cod_Banco, Tip_Movimento, "
                      "Descricao, Valor ) \r\n values  ( ?, ?, ?, ?, ?, ?, ? )         \r\n"}));
}

// Reads the form as it stands after construction, with no run, so nothing is connected and no
// transaction is active.
TEST_F(FormSettings, TheConnectionsTransactionsAndQueriesCarryTheirStoredSettings)
{
    TForm1& f = Form();
    for (TIBDatabase* connection : {f.IbOrigem, f.IbDestino}) {
        SCOPED_TRACE(connection->Name().toStdString());
        EXPECT_FALSE(connection->LoginPrompt());
        EXPECT_EQ(connection->SQLDialect(), 3);
        EXPECT_EQ(connection->IdleTimer(), 0);
        EXPECT_TRUE(connection->TraceFlags().empty());
        EXPECT_FALSE(connection->AllowStreamedConnected());
        EXPECT_FALSE(connection->Connected());
    }
    EXPECT_EQ(f.IbOrigem->DefaultTransaction(), f.IbTrans);
    // The link is one-way here: ibTransD names IbDestino as its database, but IbDestino has no
    // default transaction.
    EXPECT_EQ(f.IbDestino->DefaultTransaction(), nullptr);

    struct Transaction {
        TIBTransaction* transaction;
        TIBDatabase* database;
    };
    for (const Transaction& t : {Transaction{f.IbTrans, f.IbOrigem}, Transaction{f.ibTransD, f.IbDestino}}) {
        SCOPED_TRACE(t.transaction->Name().toStdString());
        EXPECT_EQ(t.transaction->DefaultDatabase(), t.database);
        EXPECT_EQ(t.transaction->AutoStopAction(), saCommit);
        EXPECT_EQ(t.transaction->DefaultAction(), TACommit);
        EXPECT_EQ(t.transaction->IdleTimer(), 0);
        EXPECT_FALSE(t.transaction->Active());
    }

    struct Query {
        TIBQuery* query;
        TIBDatabase* database;
        TIBTransaction* transaction;
        std::vector<std::string> params;  // each ftInteger
    };
    const std::vector<Query> queries = {
        {f.o_movmes, f.IbOrigem, f.IbTrans, {}},
        {f.d_movmes, f.IbDestino, f.ibTransD, {"nosso_numero", "area", "sequencial"}},
        {f.d_apoio, f.IbDestino, f.ibTransD, {}},
        {f.d_geral, f.IbDestino, f.ibTransD, {"nosso_numero", "area"}},
        {f.IBQuery1, f.IbOrigem, f.IbTrans, {}},
    };
    for (const Query& q : queries) {
        SCOPED_TRACE(q.query->Name().toStdString());
        EXPECT_EQ(q.query->Database(), q.database);
        EXPECT_EQ(q.query->Transaction(), q.transaction);
        EXPECT_EQ(q.query->BufferChunks(), 1000);
        EXPECT_TRUE(q.query->ParamCheck());
        EXPECT_FALSE(q.query->UniDirectional());
        // Stops the test on a wrong count, since the loop below indexes q.params by the query's
        // own parameter numbers and could otherwise read past its end.
        ASSERT_EQ(q.query->Params().Count(), static_cast<int>(q.params.size()));
        for (int i = 0; i < q.query->Params().Count(); ++i) {
            const TParam& param = q.query->Params().Items(i);
            EXPECT_EQ(param.Name(), q.params[static_cast<size_t>(i)]);
            EXPECT_EQ(param.DataType(), TFieldType::ftInteger) << param.Name();
            EXPECT_EQ(param.ParamType(), TParamType::ptUnknown) << param.Name();
            EXPECT_TRUE(param.IsNull()) << param.Name();
        }
    }
    // Empty until a run writes the insert text into it.
    EXPECT_TRUE(f.d_apoio->SQL().Lines().empty());
    EXPECT_EQ(f.IBQuery1TOT->DataSet(), f.IBQuery1);
    EXPECT_EQ(f.IBQuery1TOT->FieldName(), "TOT");
    EXPECT_TRUE(f.IBQuery1TOT->Required());
}

TEST_F(FormSettings, ARunLogsInAsTheSettingsSayAndReservesItsRowsInChunksOfAThousand)
{
    AddWalkedEntries({"1, 1, 1, 'Juros'"}, true);
    FillBoxes();
    ASSERT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    // Each database must show exactly one attachment besides the fixture's own and the server's
    // system ones, logged in as the test server's user. trim removes the padding of the user
    // column.
    for (TempDatabase* database : {&source, &destination})
        EXPECT_EQ(database->Query("select trim(mon$user) from mon$attachments where mon$attachment_id <> "
                                  "current_connection and mon$system_flag = 0"),
                  (std::vector<Row>{{TestServer::Get().user}}));
    struct Open {
        TIBQuery* query;
        int rows;
    };
    // Room is reserved by the chunk, not by the row: a single cached row still takes room for
    // 1000. d_movmes holds no row because the entry was not yet in the destination when it was
    // looked up, which is why it was inserted.
    for (const Open& open : {Open{Form().o_movmes, 1}, Open{Form().IBQuery1, 1}, Open{Form().d_geral, 1},
                             Open{Form().d_movmes, 0}}) {
        EXPECT_EQ(open.query->RowCache().RoomRows(), 1000) << open.query->Name().toStdString();
        EXPECT_EQ(open.query->RowCache().RowCount(), open.rows) << open.query->Name().toStdString();
    }
    EXPECT_EQ(Form().IbOrigem->SQLDialect(), 3);
}

}  // namespace
