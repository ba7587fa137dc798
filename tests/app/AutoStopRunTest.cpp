// When the form's transactions commit by themselves during runs, seen from the server.

#include "IBErrors.h"
#include "TransferFixture.h"

#include <gtest/gtest.h>

namespace {

class AutoStopRun : public testing::Test, public TransferFixture {
protected:
    void SetUp() override { CreateTables(); }

    // Every transaction that starts in the destination notes itself; a second connection
    // sees the notes of those that have committed.
    void NoteDestinationTransactions()
    {
        destination.ExecAll({"create table started (tx bigint, att bigint)",
                             "create trigger note_start on transaction start as begin "
                             "insert into started values (current_transaction, current_connection); end"});
    }
    std::string CommittedTransactionsOfTheForm()
    {
        return destination.Scalar("select count(*) from started where att <> current_connection").value_or("null");
    }
};

TEST_F(AutoStopRun, UntilAGeneralRecordIsFoundEachCloseOfTheGeneralLookUpCommitsTheEmptyTransaction)
{
    NoteDestinationTransactions();
    AddWalkedEntries({"1, 1, 1, 'Juros'", "2, 1, 1, 'Juros'", "3, 1, 1, 'Juros'"}, false);
    FillBoxes();
    ASSERT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    ASSERT_EQ(Display(), "3/3 [3] [Juros] Lidos: 3, Gravados: 0");
    // The look-ups of the first two entries each ran in a transaction of their own, which
    // the next entry's close committed; the last one's is still running.
    EXPECT_EQ(CommittedTransactionsOfTheForm(), "2");
    EXPECT_EQ(RunningTransactionsOfTheForm(destination), "1");
    // The source's walk stays open: its transaction runs until the end.
    EXPECT_EQ(RunningTransactionsOfTheForm(source), "1");

    FreeForm();
    EXPECT_EQ(CommittedTransactionsOfTheForm(), "3");
}

TEST_F(AutoStopRun, OnceAGeneralRecordIsFoundTheInsertsOfEveryRunStayInOneTransactionUntilTheEnd)
{
    NoteDestinationTransactions();
    AddWalkedEntries({"1, 1, 5, 'Juros'", "2, 1, 5, 'Juros'"}, true);
    FillBoxes();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
        EXPECT_EQ(Display(), "2/2 [2] [Juros] Lidos: 2, Gravados: 2");
        EXPECT_EQ(CommittedTransactionsOfTheForm(), "0");
        EXPECT_TRUE(DestinationEntries().empty());
    }
    FreeForm();
    EXPECT_EQ(CommittedTransactionsOfTheForm(), "1");
    EXPECT_EQ(DestinationEntries().size(), 4u);
}

// A run that fails once the entry look-up is closed and before it is open again leaves the
// general look-up the only open destination query; the next run's first close of it
// commits what was inserted before.
TEST_F(AutoStopRun, TheNextRunCommitsTheInsertsOfARunThatFailedWithTheEntryLookUpClosed)
{
    // A text key that the second entry does not hold as a number.
    source.ExecAll({"alter table movimento_mes drop sequencial", "alter table movimento_mes add sequencial varchar(5)"});
    AddWalkedEntries({"1, 1, '1', 'Juros'", "2, 1, 'x', 'Juros'"}, true);
    FillBoxes();

    EXPECT_EQ(ClickExpectingErrorBox(), "'x' is not a valid integer value.");
    EXPECT_EQ(Display(), "2/2 [2] [Juros] Lidos: 2, Gravados: 1");
    EXPECT_FALSE(Form().d_movmes->Active());
    EXPECT_TRUE(Form().d_geral->Active());
    EXPECT_TRUE(DestinationEntries().empty());

    // The second run finds the copy of the first entry again and fails at the second.
    EXPECT_EQ(ClickExpectingErrorBox(), "'x' is not a valid integer value.");
    EXPECT_EQ(Display(), "2/2 [2] [Juros] Lidos: 2, Gravados: 0");
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"1/1/1 Juros 12.50"}));
}

}  // namespace
