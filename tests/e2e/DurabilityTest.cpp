// What of a run reaches the destination when the program does not end normally.

#include "DesktopActions.h"
#include "ServerMonitor.h"
#include "TransferSession.h"

#include <QRegularExpression>

namespace {

// Enough rows to tell a full copy from a partial one; both tests compare the insert count against
// it and then expect 0 committed rows.
constexpr int Copied = 3;

class Durability : public TransferSession {
protected:
    void SetUp() override
    {
        // The source gets general records and entries, the destination the general records alone.
        // All 3 entries are therefore missing there, and the run has to insert each of them.
        databases.source.ExecAll({GeneralRecords(1, Copied), InterestEntries(1, Copied)});
        databases.destination.Exec(GeneralRecords(1, Copied));
    }
};

TEST_F(Durability, NothingIsCommittedWhenTheProgramIsKilled)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunToItsEnd());
    // Read while the program lives: QProcess reports 0 as the id once it has ended, and the waits
    // below still need the old one.
    const qint64 pid = program->Pid();
    // Proves that the rows were really inserted, so that the 0 at the end means they were undone,
    // not that nothing was copied.
    ASSERT_EQ(InsertsBy(databases.destination, pid), Copied);

    program->Kill();
    ASSERT_TRUE(program->WaitForEnd(5000));
    // The server may notice the dead client late. Counting before it has dropped the attachment
    // would find 0 merely because the transaction was still open.
    ASSERT_TRUE(WaitUntilDetached(databases.destination, pid, 10000));
    EXPECT_EQ(databases.DestinationEntryCount(), 0);
}

TEST_F(Durability, ACommitRefusedAtTheEndShowsTheStartUpErrorBoxAndEndsWith1)
{
    // Refuses the commit of any transaction that inserted an entry; the fixture's own
    // transactions insert none, so it can still clean up.
    databases.destination.ExecAll({
        "create exception commit_refused 'the destination refuses this commit'",
        "create trigger mark_copied_entry for movimento_mes after insert as"
        " declare ignored integer; begin ignored = rdb$set_context('USER_TRANSACTION', 'copied', 1); end",
        "create trigger refuse_commit on transaction commit as"
        " begin if (rdb$get_context('USER_TRANSACTION', 'copied') is not null) then exception commit_refused; end",
    });
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunToItsEnd());
    const qint64 pid = program->Pid();
    ASSERT_EQ(InsertsBy(databases.destination, pid), Copied);

    // The inserts are still uncommitted after the run; closing the window is what brings on the
    // commit, and so the trigger's refusal.
    ASSERT_TRUE(RequestClose(desktop, window));
    const QString box = WindowNamed(desktop, "^Application Error$");
    ASSERT_FALSE(box.isEmpty()) << "no error box came up; the program wrote: "
                                << program->ErrorOutput().toStdString();
    EXPECT_FALSE(WindowShows(desktop, "^Form1$"));
    EXPECT_TRUE(program->Running());  // it waits for OK
    ASSERT_TRUE(Activate(desktop, box));
    ASSERT_TRUE(PressKeys(desktop, {"Return"}));

    EXPECT_TRUE(EndsWith(1));
    const QString printed = program->ErrorOutput();
    // The address varies, so any eight hex digits will do, and the middle group lets other lines
    // stand between the heading and the trigger's own message.
    EXPECT_TRUE(printed.contains(QRegularExpression(
        "Exception EIBInterBaseError in module Transfere at [0-9A-F]{8}\\.\r\n"
        "(.*\r\n)*the destination refuses this commit\r\n")))
        << printed.toStdString();
    ASSERT_TRUE(WaitUntilDetached(databases.destination, pid, 10000));
    EXPECT_EQ(databases.DestinationEntryCount(), 0);
}

}  // namespace
