#pragma once
// The real program on a desktop of its own, over a source and a destination of its own,
// driven as an operator drives it.

#include "LaunchedProgram.h"
#include "TransferDatabases.h"
#include "VirtualDesktop.h"

#include <QString>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

// The real program on a desktop of its own.
class ProgramSession : public testing::Test {
protected:
    // Starts the program (the tool's own unless told another) and waits for its main window.
    testing::AssertionResult Start(const QStringList& arguments = {}, const QString& path = TRANSFERE_PROGRAM);
    // Waits for the program's end and checks its exit code.
    testing::AssertionResult EndsWith(int exitCode, int timeoutMs = 20000);

    VirtualDesktop desktop;
    std::unique_ptr<LaunchedProgram> program;
    QString window;
};

class TransferSession : public ProgramSession {
protected:
    // Types the test server and the two databases into the boxes and presses "Processa".
    testing::AssertionResult StartRun();
    // Waits until the run has inserted something, and checks that it is still short of
    // `limit` inserts.
    testing::AssertionResult InsertingShortOf(long long limit);
    // Waits for the closing message and gives its window.
    testing::AssertionResult WaitForClosingMessage(QString& box, int timeoutMs = 20000);
    // The whole run: started, its closing message shown and dismissed with Return.
    testing::AssertionResult RunToItsEnd();

    TransferDatabases databases;
};
