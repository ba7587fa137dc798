// The system's requests to end the program, and the loss of its display, while it holds
// open connections: a request ends it as a close of its window does, the lost display at
// once with nothing more committed, and neither with a crash.

#include "DesktopActions.h"
#include "ServerMonitor.h"
#include "TransferSession.h"

#include <csignal>

namespace {

// A walk long enough to be still under way when the request comes.
constexpr int Entries = 3000;

class EndRequest : public TransferSession {
protected:
    void Fill(int entries)
    {
        databases.source.ExecAll({GeneralRecords(1, entries), InterestEntries(1, entries)});
        databases.destination.Exec(GeneralRecords(1, entries));
    }
};

struct Request {
    const char* name;
    int signal;
};

class SignalDuringRun : public EndRequest, public testing::WithParamInterface<Request> {};

TEST_P(SignalDuringRun, LetsTheRunFinishAndEndsWith0WithEverythingCommitted)
{
    Fill(Entries);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(InsertingShortOf(Entries));
    ASSERT_TRUE(program->Signal(GetParam().signal));

    // The closing message goes by itself: nobody answers it.
    ASSERT_TRUE(EndsWith(0, 60000));
    EXPECT_EQ(databases.DestinationEntryCount(), Entries);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringRun,
                         testing::Values(Request{"Term", SIGTERM}, Request{"Interrupt", SIGINT},
                                         Request{"HangUp", SIGHUP}),
                         [](const testing::TestParamInfo<Request>& info) { return info.param.name; });

TEST_F(EndRequest, TermWhenIdleAfterARunEndsWith0WithItsInsertsCommitted)
{
    Fill(3);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunToItsEnd());
    ASSERT_EQ(InsertsBy(databases.destination, program->Pid()), 3);
    ASSERT_EQ(databases.DestinationEntryCount(), 0);

    ASSERT_TRUE(program->Signal(SIGTERM));
    ASSERT_TRUE(EndsWith(0));
    EXPECT_EQ(databases.DestinationEntryCount(), 3);
}

TEST_F(EndRequest, LostDisplayDuringARunEndsAtOnceWith1AndCommitsNothing)
{
    Fill(Entries);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(InsertingShortOf(Entries));
    const qint64 pid = program->Pid();
    desktop.KillDisplay();

    ASSERT_TRUE(EndsWith(1));
    EXPECT_TRUE(program->ErrorOutput().contains("The connection to the display is lost")) << program->ErrorOutput().toStdString();
    ASSERT_TRUE(WaitUntilDetached(databases.destination, pid, 10000));
    EXPECT_EQ(databases.DestinationEntryCount(), 0);
}

}  // namespace
