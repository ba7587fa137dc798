/*
 * Finds a process's work on a database by its remote pid in the monitoring tables, and waits for
 * it to let go by polling the attachment count.
 */
#include "ServerMonitor.h"

#include <QDeadlineTimer>
#include <QThread>

#include <string>

bool AttachedFrom(TempDatabase& database, qint64 pid)
{
    return database.Scalar("select count(*) from mon$attachments where mon$remote_pid = " + std::to_string(pid)) !=
           "0";
}

long long InsertsBy(TempDatabase& database, qint64 pid)
{
    const auto inserts = database.Scalar(
        "select sum(r.mon$record_inserts) from mon$attachments a"
        " join mon$record_stats r on r.mon$stat_id = a.mon$stat_id"
        " where a.mon$remote_pid = " + std::to_string(pid));
    // A sum over no rows is null, so a process without attachments counts as 0 inserts.
    return inserts ? std::stoll(*inserts) : 0;
}

bool WaitUntilDetached(TempDatabase& database, qint64 pid, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (AttachedFrom(database, pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}
