// Opening, walking and walking again: the row cache, the end-of-rows flag, and what a
// failed fetch leaves.

#include "ErrorMessage.h"
#include "Field.h"
#include "IBErrors.h"
#include "QueryFixture.h"

class QueryWalk : public QueryTest {
protected:
    void SetUp() override
    {
        // The sequence starts untouched in each test, so the first row evaluated draws 1.
        database.ExecAll({"create table t (n integer, s varchar(20))", "create sequence ticks"});
        for (int n = 1; n <= 5; ++n)
            database.Exec("insert into t values (" + std::to_string(n) + ", 'row " + std::to_string(n) + "')");
    }

    using Rows = std::vector<std::vector<std::string>>;
};

// The first walk reaches the end and so caches all five rows. The second must equal it although
// row 3 is gone and the texts differ in the table by then.
TEST_F(QueryWalk, FirstReplaysTheFetchedRowsFromMemoryEvenAfterTheSourceChanged)
{
    TIBQuery* walk = NewQuery("o_movmes", {"select n, s from t order by n"});
    walk->Open();
    const Rows before = RowsFromHere(*walk, {"n", "s"});
    ASSERT_EQ(before.size(), 5u);

    database.ExecAll({"update t set s = 'changed'", "delete from t where n = 3"});
    walk->First();
    EXPECT_EQ(RowsFromHere(*walk, {"n", "s"}), before);
    EXPECT_EQ(walk->RowCache().RowCount(), 5);
}

// The sequence counts every evaluation of the statement's rows: a statement run again
// would move it on.
TEST_F(QueryWalk, AfterAPartialWalkTheRowsNotReachedComeFromTheSameCursor)
{
    TIBQuery* walk = NewQuery("o_movmes", {"select n, s, gen_id(ticks, 1) as tick from t"});
    // The cache gets room in steps of two rows, so five rows make it grow during the walk.
    walk->SetBufferChunks(2);
    walk->Open();
    walk->Next();
    const Rows firstTwo = {{"1", "row 1"}, {"2", "row 2"}};
    EXPECT_EQ(walk->RowCache().RowCount(), 2);
    const std::string secondTick = walk->FieldByName("tick")->AsString();

    database.Exec("update t set s = 'changed'");
    walk->First();
    EXPECT_EQ(walk->FieldByName("tick")->AsString(), "1");
    const Rows all = RowsFromHere(*walk, {"n", "s"});
    EXPECT_EQ(Rows(all.begin(), all.begin() + 2), firstTwo);
    EXPECT_EQ(all.size(), 5u);
    // This row was fetched after the update and still shows the old text, because it comes from
    // the cursor opened before it.
    EXPECT_EQ(all.back(), (std::vector<std::string>{"5", "row 5"}));
    EXPECT_EQ(secondTick, "2");
    // Adding 0 reads the sequence without moving it. Five rows evaluated once each give 5; a
    // second run of the statement would have gone beyond that.
    EXPECT_EQ(database.Scalar("select gen_id(ticks, 0) from rdb$database"), "5");
    // Room for two rows at a time, enlarged as soon as the last slot filled.
    EXPECT_EQ(walk->RowCache().RowCount(), 5);
    // Filling the second slot makes room for 4 and filling the fourth makes room for 6, where the
    // fifth row fits without another step.
    EXPECT_EQ(walk->RowCache().RoomRows(), 6);
}

// Two rows match. Open stands on 4 and the first Next on 5, with the flag still clear; the second
// Next finds nothing and sets it, and a further one changes nothing.
TEST_F(QueryWalk, TheEndFlagIsSetByTheMoveThatFindsNoRowAndTheLastRowStaysCurrent)
{
    TIBQuery* walk = NewQuery("o_movmes", {"select n from t where n >= 4 order by n"});
    walk->Open();
    EXPECT_FALSE(walk->Eof());
    walk->Next();
    EXPECT_FALSE(walk->Eof());
    walk->Next();
    EXPECT_TRUE(walk->Eof());
    EXPECT_EQ(walk->FieldByName("n")->AsInteger(), 5);
    walk->Next();
    EXPECT_TRUE(walk->Eof());
    EXPECT_FALSE(walk->IsEmpty());
}

TEST_F(QueryWalk, AnEmptyResultIsAtItsEndAndStaysThereOnFirst)
{
    TIBQuery* lookup = NewQuery("d_geral", {"select n from t where n < 0"});
    lookup->Open();
    EXPECT_TRUE(lookup->Eof());
    EXPECT_TRUE(lookup->IsEmpty());
    // First cannot clear the end flag here, since there is no row to stand on.
    lookup->First();
    lookup->Next();
    EXPECT_TRUE(lookup->Eof());
    EXPECT_TRUE(lookup->IsEmpty());
    EXPECT_EQ(lookup->RowCache().RowCount(), 0);
}

// Open on an active query does nothing, so the value 4 takes effect only after a Close. Parameter
// names are matched without regard to case.
TEST_F(QueryWalk, OpeningAnOpenQueryIgnoresParameterValuesGivenSince)
{
    TIBQuery* lookup = NewQuery("d_geral", {"select s from t where n = :n"});
    lookup->ParamByName("N").SetValue(std::int32_t{2});
    lookup->Open();
    lookup->ParamByName("n").SetValue(std::int32_t{4});
    lookup->Open();
    EXPECT_EQ(lookup->FieldByName("s")->AsString(), "row 2");
    lookup->Close();
    lookup->Open();
    EXPECT_EQ(lookup->FieldByName("s")->AsString(), "row 4");
}

TEST_F(QueryWalk, ClosingFreesTheRowsAndTheFieldsButKeepsThePreparationWhileTheTransactionRuns)
{
    TIBQuery* keeper = NewQuery("o_movmes", {"select n from t"});
    TIBQuery* lookup = NewQuery("d_geral", {"select n, s from t"});
    // The keeper stays open so that closing the other query does not end the transaction, which
    // would take the preparation with it.
    keeper->Open();
    lookup->Open();
    lookup->Close();
    EXPECT_FALSE(lookup->Active());
    EXPECT_EQ(lookup->FieldCount(), 0);
    // Room of 0 shows that the memory was released, not merely the row count reset.
    EXPECT_EQ(lookup->RowCache().RoomRows(), 0);
    EXPECT_TRUE(lookup->Prepared());
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { lookup->FieldByName("n"); }), "d_geral: Field 'n' not found");
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { lookup->First(); }),
              "d_geral: Cannot perform this operation on a closed dataset");
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { lookup->Next(); }),
              "d_geral: Cannot perform this operation on a closed dataset");
}

// Open fetches the first row and each Next one more, so with two good rows the second Next fails,
// and with none Open itself does. A failure closes the cursor but not the query: cached rows can
// be walked again, and the first step beyond them reports the closed cursor.
TEST_F(QueryWalk, AFetchThatFailsLeavesTheCachedRowsReadableAndLaterFetchesFailing)
{
    database.ExecAll({"create exception no_more 'no more rows'",
                      "create procedure two_then_fail returns (n integer) as begin n = 1; suspend; n = 2; suspend; "
                      "exception no_more; end"});
    struct Case {
        std::string select;
        int goodRows;  // the fetch after them fails
        std::string failure;
    };
    // In the first case n = 3 makes the divisor 3 - 3 = 0. In the third, 1e15 fits a
    // NUMERIC(18,2), but as a Currency it would be 1e19 ten-thousandths, more than 64 bits hold,
    // so the row fails when it is converted.
    const std::vector<Case> cases = {
        {"select n, 10 / (3 - n) as q from t", 2, "Integer divide by zero"},
        {"select n from two_then_fail", 2, "no more rows"},
        {"select n, cast(case when n < 2 then 1 else 1e15 end as numeric(18,2)) as q from t", 1,
         "Invalid data conversion"},
        {"select n, 1 / (n - 1) as q from t", 0, "Integer divide by zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        TIBQuery* walk = NewQuery("o_movmes", {c.select});
        const auto walkToTheFailure = [&] {
            walk->Open();
            for (int row = 1; row <= c.goodRows; ++row)
                walk->Next();
        };
        const std::string failure = MessageOf<EIBError>(walkToTheFailure);
        EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
        EXPECT_TRUE(walk->Active());
        EXPECT_EQ(walk->RowCache().RowCount(), c.goodRows);
        EXPECT_EQ(walk->IsEmpty(), c.goodRows == 0);
        // A failed fetch is not the end of the rows: the flag stays clear while a good row is
        // current and is set only when there is none.
        EXPECT_EQ(walk->Eof(), c.goodRows == 0);

        if (c.goodRows == 0) {
            // With nothing cached, First has to fetch, and so it meets the closed cursor at once.
            EXPECT_EQ(MessageOf<EIBClientError>([&] { walk->First(); }), "IBSQL Closed");
        } else {
            walk->First();
            for (int row = 1; row < c.goodRows; ++row) {
                EXPECT_EQ(walk->FieldByName("n")->AsInteger(), row);
                walk->Next();
            }
            EXPECT_EQ(walk->FieldByName("n")->AsInteger(), c.goodRows);
            EXPECT_EQ(MessageOf<EIBClientError>([&] { walk->Next(); }), "IBSQL Closed");
        }
        // Closed and opened again, the query runs a new cursor.
        walk->Close();
        // Getting the same message again, and not "IBSQL Closed", shows that the statement was run
        // anew.
        EXPECT_EQ(MessageOf<EIBError>(walkToTheFailure), failure);
        walk->Close();
    }
}
