// When the queries' transaction ends by itself, seen from a second connection, and what
// opens and executions that fail leave behind.

#include "ErrorMessage.h"
#include "IBErrors.h"
#include "QueryFixture.h"

class AutoStop : public QueryTest {
protected:
    // One row is committed from the start, so in these tests a count of "1" means that nothing was
    // added and "2" that one inserted row was committed.
    void SetUp() override { database.ExecAll({"create table t (n integer not null)", "insert into t values (1)"}); }

    std::string CommittedRows() { return database.Scalar("select count(*) from t").value_or("null"); }
};

TEST_F(AutoStop, ClosingTheLastOpenQueryCommitsAndClosingOneOfTwoDoesNot)
{
    TIBQuery* first = NewQuery("d_geral", {"select n from t"});
    TIBQuery* second = NewQuery("d_movmes", {"select n from t"});
    TIBQuery* insert = NewQuery("d_apoio", {"insert into t values (2)"});
    first->Open();
    second->Open();
    insert->ExecSQL();
    first->Close();
    EXPECT_EQ(CommittedRows(), "1");
    EXPECT_TRUE(transaction->Active());
    // Closing gives up the cursor but not the preparation, as long as the transaction goes on.
    EXPECT_TRUE(first->Prepared());

    second->Close();
    EXPECT_EQ(CommittedRows(), "2");
    EXPECT_FALSE(transaction->Active());
    // The end of the transaction took every preparation with it.
    EXPECT_FALSE(first->Prepared());
    // The insert was executed but not opened, and it loses its preparation all the same.
    EXPECT_FALSE(insert->Prepared());
}

TEST_F(AutoStop, ClosingAClosedQuerySetsOffNothing)
{
    TIBQuery* closed = NewQuery("d_geral", {"select n from t"});
    TIBQuery* insert = NewQuery("d_apoio", {"insert into t values (2)"});
    // Connected by hand, because StartTransaction, unlike a query's open, does not do it.
    connection->Open();
    transaction->StartTransaction();
    insert->ExecSQL();  // into a running transaction: no check of its own
    closed->Close();
    EXPECT_TRUE(transaction->Active());
    EXPECT_EQ(CommittedRows(), "1");
}

TEST_F(AutoStop, AnExecutionThatStartedTheTransactionEndsItAgainAlsoWhenItFails)
{
    struct Case {
        std::string sql;
        // Part of the expected message; empty when the execution should succeed.
        std::string failure;
    };
    // The first one commits its row; the others change nothing.
    const std::vector<Case> cases = {
        {"insert into t values (2)", ""},
        {"insert into t values (null)", "validation error for column \"T\".\"N\", value \"*** null ***\""},
        {"select n from t", "use Open for a Select Statement"},
        {"insert into nowhere values (1)", "Table unknown"},
        {" \r\n\t", "Empty SQL Statement"},
    };
    // The order matters: the first case raises the count from 1 to 2, and the ones after it must
    // leave it there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        TIBQuery* query = NewQuery("d_apoio", {c.sql});
        // MessageOf gives kNoError when nothing was thrown, so success and failure go through the
        // same call.
        const std::string failure = MessageOf<EIBError>([&] { query->ExecSQL(); });
        if (c.failure.empty())
            EXPECT_EQ(failure, kNoError);
        else
            EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
        EXPECT_FALSE(transaction->Active());
        EXPECT_FALSE(query->Active());
        EXPECT_EQ(CommittedRows(), "2");
    }
}

TEST_F(AutoStop, AFailedExecutionLeavesARunningTransactionAsItWas)
{
    TIBQuery* lookup = NewQuery("d_geral", {"select n from t"});
    TIBQuery* insert = NewQuery("d_apoio", {"insert into t values (:n)"});
    lookup->Open();
    insert->ParamByName("n").SetValue(std::int32_t{2});
    insert->ExecSQL();
    insert->ParamByName("n").SetValue(TypedValue::Null());
    // The column is "not null", so the server rejects this execution after the same preparation
    // has already served once.
    EXPECT_NE(MessageOf<EIBInterBaseError>([&] { insert->ExecSQL(); }).find("validation error"), std::string::npos);
    EXPECT_TRUE(transaction->Active());
    EXPECT_TRUE(insert->Prepared());
    lookup->Close();
    // The starting row and the value 2: the failed insert added nothing and did not undo the
    // successful one.
    EXPECT_EQ(CommittedRows(), "2");
}

TEST_F(AutoStop, AnOpenThatFailsBeforeItsFirstFetchLeavesTheQueryClosedAndTheTransactionEnded)
{
    struct Case {
        std::vector<std::string> lines;
        std::string failure;
    };
    // No lines at all, lines with nothing but blanks, and a text that only the server can reject.
    const std::vector<Case> cases = {
        {{}, "Empty SQL Statement"},
        {{"  ", ""}, "Empty SQL Statement"},
        {{"select * from nowhere"}, "Table unknown"},
    };
    for (const Case& c : cases) {
        TIBQuery* query = NewQuery("o_movmes", c.lines);
        const std::string failure = MessageOf<EIBError>([&] { query->Open(); });
        EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
        EXPECT_FALSE(query->Active());
        EXPECT_FALSE(query->Prepared());
        // True from the first case on: an open connects before it finds the text empty, in
        // contrast to an execution without lines.
        EXPECT_TRUE(connection->Connected());
        // The failed open left no other query open, so the transaction does not stay behind.
        EXPECT_FALSE(transaction->Active());
    }
}

TEST_F(AutoStop, AnExecutionWithoutLinesFailsBeforeConnecting)
{
    TIBQuery* insert = NewQuery("d_apoio", {});
    EXPECT_EQ(MessageOf<EIBClientError>([&] { insert->ExecSQL(); }), "Empty SQL Statement");
    EXPECT_FALSE(connection->Connected());
}

TEST_F(AutoStop, TheDataFrameworkErrorsNameTheQuery)
{
    TIBQuery* lookup = NewQuery("d_movmes", {"select n from t where n = :nosso_numero"});
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { lookup->ParamByName("sequencial"); }),
              "d_movmes: Parameter 'sequencial' not found");
    // Parameter names match without regard to case: the SQL text spells this one in lower case.
    lookup->ParamByName("Nosso_Numero").SetValue(std::int32_t{1});
    lookup->Open();
    // Refused because the query is open; the refusal leaves it open, as the last check shows.
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { lookup->ExecSQL(); }),
              "d_movmes: Cannot perform this operation on an open dataset");
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { lookup->FieldByName("area"); }), "d_movmes: Field 'area' not found");
    EXPECT_TRUE(lookup->Active());
}

TEST_F(AutoStop, AQueryWithoutConnectionOrTransactionCannotRun)
{
    // The global NewQuery is named with its scope because the fixture's function of that name
    // hides it and takes no connection or transaction.
    TIBQuery* noDatabase = ::NewQuery(&form, "d_geral", nullptr, transaction, {"select n from t"});
    TIBQuery* noTransaction = ::NewQuery(&form, "d_movmes", connection, nullptr, {"select n from t"});
    EXPECT_EQ(MessageOf<EIBClientError>([&] { noDatabase->Open(); }), "Database not assigned");
    EXPECT_EQ(MessageOf<EIBClientError>([&] { noTransaction->ExecSQL(); }), "Transaction not assigned");
}
