/*
 * Checks when a transaction starts and ends by itself as queries open, close and execute on it. An
 * open or an execution starts it when it is idle; closing the last open query applies the
 * auto-stop action, and an execution ends the transaction only if it also started it. Most checks
 * pair Active() with the count of committed rows, which tells a commit from a rollback and from
 * work still pending. The later tests cover state checks, a commit the server refuses, and the
 * reading of stored settings.
 */
#include "IBTransaction.h"

#include "ErrorMessage.h"
#include "IBErrors.h"
#include "IBTestConnection.h"
#include "MinimalQuery.h"
#include "RefusingCommit.h"
#include "TempDatabase.h"

#include <QJsonArray>
#include <QJsonValue>

#include <gtest/gtest.h>

// A connection with one auto-committing transaction and queries on the table `pending`;
// what is committed is read through the fixture database's own attachment.
class Transaction : public ::testing::Test {
protected:
    // The connection stays closed: the first open or execution connects. Tests that set no
    // auto-stop action rely on the one NewTransaction leaves, a full commit.
    void SetUp() override
    {
        database.Exec("create table pending (note varchar(20))");
        connection = NewConnection(&form, "IbDestino", database);
        transaction = NewTransaction(&form, "ibTransD", connection);
    }

    MinimalQuery* Query(const std::string& sql) { return new MinimalQuery(&form, connection, transaction, sql); }
    // The note is pasted into the SQL as it is, so it must not contain a quote.
    MinimalQuery* Insert(const std::string& note) { return Query("insert into pending values ('" + note + "')"); }
    std::string Committed() { return database.Scalar("select count(*) from pending").value_or("null"); }

    TempDatabase database{"transaction"};
    TComponent form{nullptr};
    TIBDatabase* connection = nullptr;
    TIBTransaction* transaction = nullptr;
};

TEST_F(Transaction, ClosingTheLastOpenQueryEndsItAsAutoStopActionSays)
{
    struct Case {
        // Runs with one reader and one inserted row: whether the transaction still runs after the
        // reader closes, and how many rows are then committed.
        TAutoStopAction action;
        bool runningAfter;
        const char* committed;
    };
    // The retaining actions settle the work but keep the transaction running: saCommitRetaining
    // gives true and "1", saRollbackRetaining true and "0".
    const std::vector<Case> cases = {
        {saNone, true, "0"},           {saCommit, false, "1"},           {saRollback, false, "0"},
        {saCommitRetaining, true, "1"}, {saRollbackRetaining, true, "0"},
    };
    for (const Case& c : cases) {
        transaction->SetAutoStopAction(c.action);
        MinimalQuery* reader = Query("select note from pending");
        MinimalQuery* writer = Insert("row");
        // Opening the reader starts the transaction, so the insert joins it and the reader's close
        // is what decides the row's fate.
        reader->Open();
        writer->ExecSQL();  // the transaction was running: the execution ends nothing
        ASSERT_TRUE(transaction->Active());
        reader->Close();
        EXPECT_EQ(transaction->Active(), c.runningAfter) << "action " << c.action;
        EXPECT_EQ(Committed(), c.committed) << "action " << c.action;
        // Where the transaction still runs it is ended here, so that the next case starts from an
        // idle one and no pending row stands in the way of the delete.
        if (transaction->Active())
            transaction->Rollback();
        // Each case counts from an empty table; otherwise the row left by saCommit would make the
        // saRollback case read "1" instead of "0".
        database.Exec("delete from pending");
        form.FreeComponent(writer);
        form.FreeComponent(reader);
    }
}

TEST_F(Transaction, ClosingOneOfTwoOpenQueriesCommitsNothing)
{
    MinimalQuery* first = Query("select note from pending");
    MinimalQuery* second = Query("select count(*) from pending");
    first->Open();
    second->Open();
    // An execution does not count as an open query: it neither keeps the transaction alive nor
    // ends it while others are open.
    Insert("row")->ExecSQL();
    first->Close();
    EXPECT_TRUE(transaction->Active());
    EXPECT_EQ(Committed(), "0");
    second->Close();
    EXPECT_FALSE(transaction->Active());
    EXPECT_EQ(Committed(), "1");

    // Closing a closed query sets off nothing.
    transaction->StartTransaction();
    first->Close();
    EXPECT_TRUE(transaction->Active());
}

TEST_F(Transaction, AFailedOpenEndsTheTransactionOnlyWhenItLeavesNoQueryOpen)
{
    MinimalQuery* broken = Query("select * from no_such_table");
    EXPECT_THROW(broken->Open(), EIBInterBaseError);
    EXPECT_FALSE(broken->IsOpen());
    EXPECT_FALSE(transaction->Active());  // the open started it and ended it again

    MinimalQuery* reader = Query("select note from pending");
    reader->Open();
    Insert("row")->ExecSQL();
    // The same failure as above, but now the reader holds the transaction open, so it must go on.
    EXPECT_THROW(broken->Open(), EIBInterBaseError);
    EXPECT_TRUE(transaction->Active());
    EXPECT_EQ(Committed(), "0");
    reader->Close();
    // The row inserted before the failed open is committed after all: the failure did not roll
    // back the work of others.
    EXPECT_EQ(Committed(), "1");
}

TEST_F(Transaction, AnExecutionThatStartedTheTransactionEndsItAgainFailedOrNot)
{
    Insert("alone")->ExecSQL();
    EXPECT_FALSE(transaction->Active());
    EXPECT_EQ(Committed(), "1");

    EXPECT_THROW(Query("insert into no_such_table values (1)")->ExecSQL(), EIBInterBaseError);
    EXPECT_FALSE(transaction->Active());
    // A select has no place in ExecSQL and is refused by the client; the transaction must be idle
    // after this error just as after one from the server.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { Query("select note from pending")->ExecSQL(); }),
              "use Open for a Select Statement");
    EXPECT_FALSE(transaction->Active());

    MinimalQuery* reader = Query("select note from pending");
    reader->Open();
    Insert("inside")->ExecSQL();
    EXPECT_TRUE(transaction->Active());
    // Still 1, the row "alone": the row "inside" waits for the reader, whose close raises the
    // count to 2.
    EXPECT_EQ(Committed(), "1");
    reader->Close();
    EXPECT_EQ(Committed(), "2");
}

TEST_F(Transaction, EndingDropsThePreparationOfEveryQuery)
{
    MinimalQuery* reader = Query("select note from pending");
    MinimalQuery* counter = Query("select count(*) from pending");
    reader->Open();
    counter->Open();
    // The reader is still open, so this close does not end the transaction and the preparation
    // survives it.
    counter->Close();
    counter->Open();  // closed and opened inside the transaction: still prepared
    EXPECT_EQ(counter->Preparations(), 1);
    counter->Close();
    reader->Close();  // commits
    // The counter was closed before the commit and took no part in it, yet it loses its
    // preparation too.
    EXPECT_FALSE(counter->Statement().Prepared());
    EXPECT_FALSE(reader->Statement().Prepared());
    reader->Open();
    // One preparation for the first open and one for this open in a new transaction.
    EXPECT_EQ(reader->Preparations(), 2);
}

TEST_F(Transaction, StartingAndEndingCheckTheirState)
{
    // The connection has not been opened yet, so this check comes before any on the transaction's
    // own state.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { transaction->StartTransaction(); }),
              "Cannot perform operation -- DB is not open");
    EXPECT_EQ(MessageOf<EIBClientError>([&] { transaction->Commit(); }), "Transaction is not active");
    connection->Open();
    // Returns whether this call did the starting; on a running transaction it gives false where
    // StartTransaction raises.
    EXPECT_TRUE(transaction->StartIfInactive());
    EXPECT_FALSE(transaction->StartIfInactive());
    EXPECT_EQ(MessageOf<EIBClientError>([&] { transaction->StartTransaction(); }), "Transaction is active");
    transaction->Commit();
    EXPECT_FALSE(transaction->Active());
}

TEST_F(Transaction, ARefusedCommitIsRaisedUnlessForcedAndAForcedEndRollsBack)
{
    // From here on the server turns down commits, so that the failure arises at the commit and not
    // at the insert.
    AddCommitRefusal(database);
    MinimalQuery* reader = Query("select note from pending");
    reader->Open();
    Insert("refused")->ExecSQL();
    try {
        reader->Close();
        FAIL() << "the auto-stop commit was not refused";
    } catch (const EIBInterBaseError& error) {
        // Looks for the text within the message, as the server may add lines of its own.
        EXPECT_NE(error.Message().find(refusalText), std::string::npos) << error.Message();
    }
    // The query counts as closed although its close raised an error, while the transaction stays
    // active and the caller can still decide how to end it.
    EXPECT_FALSE(reader->IsOpen());
    EXPECT_TRUE(transaction->Active());

    EXPECT_THROW(transaction->Commit(), EIBInterBaseError);  // not forced: raised, still running
    EXPECT_TRUE(transaction->Active());

    // A component being freed cannot leave its transaction running, so the refused commit gives
    // way to a rollback and the row is lost.
    form.FreeComponent(transaction);  // forced: absorbed by the rollback
    EXPECT_EQ(Committed(), "0");
    // The freed transaction also clears the link in its query, which would otherwise point at a
    // dead object.
    EXPECT_EQ(reader->Transaction(), nullptr);
}

TEST_F(Transaction, StoredSettingsAndTheDefaultDatabaseLinkAreRead)
{
    // Built the way a stored form is read: properties first, then links to other components, then
    // Loaded.
    auto* stored = new TIBTransaction(&form);
    stored->SetName("ibTransD");
    stored->ReadProperty("Active", false);
    stored->ReadProperty("AutoStopAction", QJsonValue("saCommit"));
    stored->ReadProperty("DefaultAction", QJsonValue("TARollbackRetaining"));
    // An empty list is accepted, whereas the list with an entry further down raises an error.
    stored->ReadProperty("Params", QJsonArray{});
    stored->ReadProperty("IdleTimer", 0);
    stored->ResolveLink("DefaultDatabase", connection);
    stored->Loaded();
    EXPECT_EQ(stored->AutoStopAction(), saCommit);
    EXPECT_EQ(stored->DefaultAction(), TARollbackRetaining);
    EXPECT_EQ(stored->DefaultDatabase(), connection);
    EXPECT_FALSE(stored->Active());
    EXPECT_THROW(stored->ReadProperty("AutoStopAction", QJsonValue("saSometimes")), Exception);
    EXPECT_THROW(stored->ReadProperty("Params", QJsonArray{"read_committed"}), EIBClientError);

    // A connection that goes takes its link with it.
    form.FreeComponent(connection);
    EXPECT_EQ(stored->DefaultDatabase(), nullptr);
    // The fixture's transaction got its link from NewTransaction rather than ResolveLink and is
    // cleared as well. The pointer `connection` must not be used after this.
    EXPECT_EQ(transaction->DefaultDatabase(), nullptr);
}
