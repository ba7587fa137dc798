// A transfer run of the real program, driven from the desktop as an operator drives it.

#include "DesktopActions.h"
#include "ProcessInspection.h"
#include "ServerMonitor.h"
#include "TransferSession.h"

#include <QRegularExpression>

namespace {

// An SQL null in an expected row.
constexpr std::nullopt_t Null = std::nullopt;

class TransferRun : public TransferSession {};

TEST_F(TransferRun, CopiesTheEntriesWhoseGeneralRecordIsThereAndCommitsThemWhenClosed)
{
    // Seven entries go in. 1006 and the "Tarifa bancaria" entry of 1001 are not walked, which
    // leaves five. Of these, 1002 lacks its general record in the destination and 1004 is there
    // already, so 1001, 1003 and 1005 are written.
    databases.source.ExecAll({
        "insert into movimento_geral values (1001, 1, 'Ana')",
        "insert into movimento_geral values (1002, 1, 'Bruno')",
        "insert into movimento_geral values (1003, 2, 'Carla')",
        "insert into movimento_geral values (1004, 2, 'Davi')",
        "insert into movimento_geral values (1005, 3, 'Elisa')",
        "insert into movimento_mes values (1001, 1, 1, '2026-11-03', 341, 'C', 'Juros de mora', 12.50)",
        "insert into movimento_mes values (1001, 1, 2, '2026-11-03', 341, 'D', 'Tarifa bancaria', 4.90)",
        // no general record in the destination
        "insert into movimento_mes values (1002, 1, 1, '2026-11-05', 237, 'C', 'Juros sobre saldo', 3.75)",
        "insert into movimento_mes values (1003, 2, 1, null, null, null, 'Juros compensatorios', null)",
        // already in the destination
        "insert into movimento_mes values (1004, 2, 1, '2026-11-12', 104, 'C', 'Juros de mora', 15.30)",
        "insert into movimento_mes values (1005, 3, 7, '2026-11-20', 33, 'C', 'Juros s/ opera\xE7\xE3o', 1.05)",
        // no general record in the source
        "insert into movimento_mes values (1006, 3, 1, '2026-11-21', 33, 'C', 'Juros de mora', 9.99)",
    });
    databases.destination.ExecAll({
        "insert into movimento_geral values (1001, 1, 'Ana')",
        "insert into movimento_geral values (1003, 2, 'Carla')",
        "insert into movimento_geral values (1004, 2, 'Davi')",
        "insert into movimento_geral values (1005, 3, 'Elisa')",
        "insert into movimento_mes values (1004, 2, 1, '2026-11-12', 104, 'C', 'Juros de mora', 15.30)",
    });

    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunToItsEnd());

    // The counters as the window shows them: five entries walked, three written.
    const QStringList texts = WindowTexts(desktop, program->Pid(), "Form1");
    // The tab before and the "$" after pin the whole label, so a count such as 50 does not pass
    // for 5.
    EXPECT_EQ(texts.filter(QRegularExpression("\tLidos: 5$")).size(), 1) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts.filter(QRegularExpression("\tGravados: 3$")).size(), 1) << texts.join(" | ").toStdString();

    // Done and pending: a second connection sees none of them yet.
    EXPECT_EQ(InsertsBy(databases.destination, program->Pid()), 3);
    // The one visible row is entry 1004, which the set-up committed.
    EXPECT_EQ(databases.DestinationEntryCount(), 1);
    ASSERT_TRUE(program->Running());
    EXPECT_TRUE(ConnectedToPort(program->Pid(), TestServerPort)) << "the connections stay open after a run";

    // The close request is what commits the pending rows, so the destination is read again only
    // after the program has ended.
    ASSERT_TRUE(RequestClose(desktop, window));
    ASSERT_TRUE(EndsWith(0));
    // Copied rows have a null sequencial whatever the source held, such as the 7 of entry 1005.
    // Entry 1004 keeps its 1, which shows that the run left it alone. The two non-ASCII bytes must
    // arrive unchanged.
    const std::vector<Row> expected = {
        Row{"1001", "1", Null, "2026-11-03", "341", "C", "Juros de mora", "12.50"},
        Row{"1003", "2", Null, Null, Null, Null, "Juros compensatorios", Null},
        Row{"1004", "2", "1", "2026-11-12", "104", "C", "Juros de mora", "15.30"},
        Row{"1005", "3", Null, "2026-11-20", "33", "C", "Juros s/ opera\xE7\xE3o", "1.05"},
    };
    EXPECT_EQ(databases.DestinationEntries(), expected);
}

// A walk long enough to be still under way when the close requests come.
class CloseRequestDuringRun : public TransferSession, public testing::WithParamInterface<int> {
protected:
    // Source and destination get the same numbers 1 to 3000, and the destination starts without
    // entries, so a complete run leaves exactly this many.
    static constexpr int Entries = 3000;
};

TEST_P(CloseRequestDuringRun, LetsTheRunFinishAndEndsWithEverythingCommitted)
{
    databases.source.ExecAll({GeneralRecords(1, Entries), InterestEntries(1, Entries)});
    databases.destination.Exec(GeneralRecords(1, Entries));
    ASSERT_TRUE(Start());

    ASSERT_TRUE(StartRun());
    // Fails the test if all 3000 inserts are done already: a close request after the last one
    // would prove nothing about a run under way.
    ASSERT_TRUE(InsertingShortOf(Entries));
    // With a parameter of 2 the second request follows at once, while the first is still waiting
    // for the run.
    for (int request = 0; request < GetParam(); ++request)
        ASSERT_TRUE(RequestClose(desktop, window));

    // The closing message goes by itself: nobody answers it.
    ASSERT_TRUE(EndsWith(0, 60000));
    EXPECT_EQ(databases.DestinationEntryCount(), Entries);
}

INSTANTIATE_TEST_SUITE_P(Requests, CloseRequestDuringRun, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             // These become part of the test names, so they have to be distinct
                             // and free of blanks.
                             return info.param == 1 ? "One" : "TwoActAsOne";
                         });

TEST_F(TransferRun, CloseRequestDuringARunThatFailsWaitsForOkThenEndsWith0WithTheEarlierInsertsCommitted)
{
    constexpr int Entries = 3000;
    // Entries 1 to 2499 go in before this one fails. The count expected at the end relies on the
    // walk going up by number and stopping at the failure.
    constexpr int Refused = 2500;
    databases.source.ExecAll({GeneralRecords(1, Entries), InterestEntries(1, Entries)});
    // The trigger raises its exception for one number alone, so the failure comes from the server
    // in the middle of a run. The exception has to exist before the trigger that names it.
    databases.destination.ExecAll({
        GeneralRecords(1, Entries),
        "create exception entry_refused 'the destination refuses this entry'",
        "create trigger refuse_entry for movimento_mes before insert as"
        " begin if (new.nosso_numero = " + std::to_string(Refused) + ") then exception entry_refused; end",
    });
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StartRun());
    // The limit is 2499: with fewer inserts than that, the refused entry still lies ahead when the
    // close request goes out.
    ASSERT_TRUE(InsertingShortOf(Refused - 1));
    ASSERT_TRUE(RequestClose(desktop, window));

    // The error box of the failed insert, under the application title, waits for OK.
    const QString box = WindowNamed(desktop, "^Transfere$", 60000);
    ASSERT_FALSE(box.isEmpty()) << "no error box came up: " << program->ErrorOutput().toStdString();
    const QStringList texts = WindowTexts(desktop, program->Pid(), "Transfere");
    // The closing message has the same title, so the text has to show that this is the error box.
    EXPECT_EQ(texts.filter("the destination refuses this entry").size(), 1) << texts.join(" | ").toStdString();
    EXPECT_TRUE(program->Running());
    // Nothing is committed while the box is open; the 2499 inserts become visible only after OK.
    EXPECT_EQ(databases.DestinationEntryCount(), 0);
    ASSERT_TRUE(Activate(desktop, box));
    ASSERT_TRUE(PressKeys(desktop, {"Return"}));

    // The failed insert does not change the exit code: the earlier close request still ends the
    // program with 0.
    ASSERT_TRUE(EndsWith(0));
    EXPECT_EQ(databases.DestinationEntryCount(), Refused - 1);
}

}  // namespace
