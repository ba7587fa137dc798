#pragma once
// What the server's monitoring tables tell about another process's work on a database.
// They show the attachments of the same user, which the program logs in as.

#include "TempDatabase.h"

#include <QtGlobal>

// Where the tests' Firebird server listens.
constexpr int TestServerPort = 3050;

// Whether the process holds an attachment to the database.
bool AttachedFrom(TempDatabase& database, qint64 pid);
// Rows that the process's attachments have inserted so far, committed or not.
long long InsertsBy(TempDatabase& database, qint64 pid);
// Gives true once the server has let go of the process's attachments.
bool WaitUntilDetached(TempDatabase& database, qint64 pid, int timeoutMs);
