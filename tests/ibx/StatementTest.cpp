/*
 * Drives prepared statements, their cursors and blob handles directly against a temporary
 * database, below the level of the query components. A statement is prepared, its parameter slots
 * are filled, and it is then either opened and fetched or executed; closing the cursor keeps the
 * preparation, releasing drops it. The fixture keeps one transaction running through a test, so
 * work stays invisible to the database's own reads until the test commits.
 */
#include "IBStatement.h"

#include "IBBlobHandle.h"
#include "IBErrors.h"
#include "IBTestConnection.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// The alias is bounded by aliasname_length and need not end in a zero byte, so the length has to
// go into the string constructor.
std::string ColumnAlias(const XSQLVAR& var)
{
    return std::string(var.aliasname, static_cast<size_t>(var.aliasname_length));
}

// Copies the bytes because sqldata is a plain char pointer with no promise of alignment. Neither
// type nor null indicator is looked at: the column must be a non-null SQL_LONG.
ISC_LONG LongAt(const IBSqlDescriptor& columns, int index)
{
    ISC_LONG value;
    std::memcpy(&value, columns.Var(index).sqldata, sizeof value);
    return value;
}

// Replaces the described type of the slot with a plain long, whatever Prepare put there; the
// server converts the value to the column's type.
void SetLong(IBSqlDescriptor& parameters, int index, ISC_LONG value)
{
    XSQLVAR& var = parameters.Var(index);
    // The low bit of sqltype says that the null indicator counts, so one slot can carry a value
    // now and a null in the next execution.
    var.sqltype = SQL_LONG | 1;
    var.sqllen = sizeof value;
    var.sqlscale = 0;
    std::memcpy(parameters.ReserveData(index, sizeof value), &value, sizeof value);
    // Needed even for a real value: an earlier execution may have left the slot marked null.
    parameters.SetNull(index, false);
}

// Sends fixed-length text, which has no length prefix, so sqllen alone says where it ends: 5 for
// "forty". The text must be short enough for an ISC_SHORT.
void SetText(IBSqlDescriptor& parameters, int index, const std::string& text)
{
    XSQLVAR& var = parameters.Var(index);
    var.sqltype = SQL_TEXT | 1;
    var.sqllen = static_cast<ISC_SHORT>(text.size());
    std::memcpy(parameters.ReserveData(index, text.size()), text.data(), text.size());
    parameters.SetNull(index, false);
}
}  // namespace

// A connection and a running transaction that ends only when a test says so.
class Statement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows are in place before the transaction starts, so its view of the data includes
        // them.
        database.ExecAll({"create table t (n integer not null, s varchar(20), b blob sub_type 0)",
                          "insert into t (n, s) values (1, 'one')", "insert into t (n, s) values (2, 'two')",
                          "insert into t (n, s) values (3, 'three')"});
        connection = NewConnection(&form, "IbOrigem", database);
        transaction = NewTransaction(&form, "IbTrans", connection);
        transaction->SetAutoStopAction(saNone);
        // The connection has to be open first, since starting a transaction on a closed one raises
        // an error.
        connection->Open();
        transaction->StartTransaction();
    }

    // Declared before the form, so destroyed after it: the components on the form are gone before
    // the database they were connected to.
    TempDatabase database{"statement"};
    TComponent form{nullptr};
    TIBDatabase* connection = nullptr;
    TIBTransaction* transaction = nullptr;
};

TEST_F(Statement, ASelectionIsDescribedColumnByColumnAndFetchedToItsEnd)
{
    IBStatement statement;
    // The last argument is true in the tests here that fill parameter slots and false in those
    // that have none.
    statement.Prepare(*connection, *transaction, "select n, s, n * 10 as tenfold from t where n >= ? order by n", true);
    ASSERT_TRUE(statement.Prepared());
    EXPECT_EQ(statement.Type(), IBStatementType::Select);
    ASSERT_EQ(statement.Columns().Count(), 3);
    EXPECT_EQ(statement.Columns().Room(), 3);
    // Unquoted identifiers come back from the server in upper case.
    EXPECT_EQ(ColumnAlias(statement.Columns().Var(0)), "N");
    EXPECT_EQ(ColumnAlias(statement.Columns().Var(1)), "S");
    EXPECT_EQ(ColumnAlias(statement.Columns().Var(2)), "TENFOLD");
    ASSERT_EQ(statement.Parameters().Count(), 1);
    // Masking the low bit compares the bare type, whether or not the server calls the parameter
    // nullable.
    EXPECT_EQ(statement.Parameters().Var(0).sqltype & ~1, SQL_LONG);

    SetLong(statement.Parameters(), 0, 2);
    statement.OpenCursor(*transaction);
    std::vector<ISC_LONG> seen;
    while (statement.Fetch())
        seen.push_back(LongAt(statement.Columns(), 0));
    EXPECT_EQ(seen, (std::vector<ISC_LONG>{2, 3}));
    EXPECT_FALSE(statement.Fetch());  // the end stays the end, without asking the server again

    // Closed and opened again with another value: the same preparation serves.
    statement.CloseCursor();
    SetLong(statement.Parameters(), 0, 3);
    statement.OpenCursor(*transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(LongAt(statement.Columns(), 0), 3);
    EXPECT_FALSE(statement.Fetch());
}

TEST_F(Statement, EachStatementNamesItsCursorAndKeepsTheNameAcrossReopens)
{
    IBStatement walk;
    IBStatement other;
    EXPECT_NE(walk.CursorName(), other.CursorName());
    walk.Prepare(*connection, *transaction, "select n from t where n = 1 for update", false);
    other.Prepare(*connection, *transaction, "select n from t where n = 2 for update", false);
    for (int open = 0; open < 2; ++open) {
        walk.OpenCursor(*transaction);
        other.OpenCursor(*transaction);  // both names live at once on one connection
        // The positioned update below acts on the row fetched last, so the cursor must be open and
        // standing on a row before that update is prepared.
        ASSERT_TRUE(walk.Fetch());
        // The server knows the cursor by its name.
        IBStatement update;
        std::string text = "update t set s = 'by cursor " + std::to_string(open) + "' where current of ";
        update.Prepare(*connection, *transaction, text + walk.CursorName(), false);
        update.Execute(*transaction);
        walk.CloseCursor();
        other.CloseCursor();
    }
    transaction->Commit();
    // Round 0 wrote "by cursor 0" and round 1 overwrote it, so this value proves that the name
    // still reached the cursor after the reopen.
    EXPECT_EQ(database.Scalar("select s from t where n = 1"), "by cursor 1");
}

TEST_F(Statement, FetchingFromAClosedCursorFailsAndClosingTwiceIsHarmless)
{
    IBStatement statement;
    statement.Prepare(*connection, *transaction, "select n from t", false);
    statement.OpenCursor(*transaction);
    statement.CloseCursor();
    statement.CloseCursor();
    EXPECT_THROW(
        {
            try {
                statement.Fetch();
            } catch (const EIBClientError& error) {
                // The message is checked here and the error thrown on, because EXPECT_THROW sees
                // the type only if the exception leaves the block.
                EXPECT_EQ(error.Message(), "IBSQL Closed");
                throw;
            }
        },
        EIBClientError);
    EXPECT_TRUE(statement.Prepared());
}

TEST_F(Statement, AFailedFetchClosesTheCursorAndLaterFetchesSayClosed)
{
    IBStatement statement;
    // For n = 1 the server computes 10 / -1, for n = 2 it divides by zero: the first fetch
    // succeeds and the second raises a server error.
    statement.Prepare(*connection, *transaction, "select 10 / (n - 2) from t order by n", false);
    statement.OpenCursor(*transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_THROW(statement.Fetch(), EIBInterBaseError);
    EXPECT_FALSE(statement.CursorOpen());
    // The error class changes: the server reported the failed division, but the client itself
    // refuses to fetch from a cursor that is no longer open.
    EXPECT_THROW(statement.Fetch(), EIBClientError);
    // The statement itself survives: it opens again.
    statement.OpenCursor(*transaction);
    EXPECT_TRUE(statement.Fetch());
}

TEST_F(Statement, AStatementWithoutRowsRunsWithItsParameterSlots)
{
    IBStatement insert;
    insert.Prepare(*connection, *transaction, "insert into t (n, s) values (?, ?)", true);
    EXPECT_EQ(insert.Type(), IBStatementType::Insert);
    EXPECT_FALSE(insert.IsSelection());
    ASSERT_EQ(insert.Parameters().Count(), 2);
    // Described as varying text, yet SetText sends it as fixed text; the slot's type may differ
    // from the description as long as type, length and data agree.
    EXPECT_EQ(insert.Parameters().Var(1).sqltype & ~1, SQL_VARYING);
    SetLong(insert.Parameters(), 0, 40);
    SetText(insert.Parameters(), 1, "forty");
    insert.Execute(*transaction);
    SetLong(insert.Parameters(), 0, 41);
    // The buffer still holds "forty" from the first execution; the null mark overrides it, and row
    // 41 gets a null.
    insert.Parameters().SetNull(1, true);
    insert.Execute(*transaction);
    EXPECT_EQ(database.Scalar("select count(*) from t where n >= 40"), "0");  // not committed yet
    transaction->Commit();
    EXPECT_EQ(database.Query("select n, s from t where n >= 40 order by n"),
              (std::vector<Row>{{"40", "forty"}, {"41", std::nullopt}}));
}

TEST_F(Statement, AReleasedStatementIsNoLongerPrepared)
{
    IBStatement statement;
    statement.Prepare(*connection, *transaction, "select n from t", false);
    statement.OpenCursor(*transaction);
    // Called with the cursor still open: it has to give up both the cursor and the preparation, so
    // that the object can take another text.
    statement.ReleaseForTextChange();
    EXPECT_FALSE(statement.Prepared());
    EXPECT_FALSE(statement.CursorOpen());
    statement.Release();  // nothing left to release
    statement.Prepare(*connection, *transaction, "select s from t where n = 3", false);
    statement.OpenCursor(*transaction);
    ASSERT_TRUE(statement.Fetch());
    const XSQLVAR& s = statement.Columns().Var(0);
    // Varying text starts with a two-byte length and the characters follow: for "three" the length
    // is 5 and the text begins at offset 2.
    short length;
    std::memcpy(&length, s.sqldata, sizeof length);
    EXPECT_EQ(std::string(s.sqldata + sizeof length, static_cast<size_t>(length)), "three");
}

TEST_F(Statement, ABlobIsWrittenAndReadInSegmentsOfTheGivenSize)
{
    std::string content;
    for (int i = 0; i < 50; ++i)
        content += static_cast<char>('a' + i % 26);
    // The zero byte catches code that treats blob data as a C string. It is built by count, since
    // a literal beginning with a zero byte would convert to an empty string.
    content += std::string(1, '\0') + "after a zero byte";

    IBBlobHandle writer;
    ISC_QUAD id = writer.Create(connection->Handle(), transaction->Handle());
    // 50 letters, the zero byte and 17 more characters make 68 bytes: nine segments of 7 and a
    // last one of 5.
    writer.Write(content, 7);
    // Closing completes the blob, so it comes before the id is stored in a row.
    writer.Close();
    IBStatement insert;
    insert.Prepare(*connection, *transaction, "insert into t (n, b) values (50, ?)", true);
    ASSERT_EQ(insert.Parameters().Var(0).sqltype & ~1, SQL_BLOB);
    // A blob slot carries the id, not the content; the content went through the handle beforehand.
    std::memcpy(insert.Parameters().Var(0).sqldata, &id, sizeof id);
    insert.Execute(*transaction);

    IBStatement select;
    select.Prepare(*connection, *transaction, "select b from t where n = 50", false);
    select.OpenCursor(*transaction);
    ASSERT_TRUE(select.Fetch());
    ISC_QUAD readId;
    std::memcpy(&readId, select.Columns().Var(0).sqldata, sizeof readId);
    IBBlobHandle reader;
    // Opened in the transaction that wrote the blob, because nothing has been committed yet.
    reader.Open(connection->Handle(), transaction->Handle(), readId);
    EXPECT_EQ(reader.ReadAll(5), content);  // smaller than the written segments
    reader.Close();
    select.CloseCursor();
    transaction->Commit();
    EXPECT_EQ(database.Scalar("select b from t where n = 50"), content);
}
