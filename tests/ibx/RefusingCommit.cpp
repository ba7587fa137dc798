/*
 * Creates the exception first and then the commit trigger that raises it, since the trigger names
 * the exception.
 */
#include "RefusingCommit.h"

#include "TempDatabase.h"

void AddCommitRefusal(TempDatabase& database)
{
    database.ExecAll({
        "create exception commit_refused '" + refusalText + "'",
        "create trigger refuse_commit on transaction commit as begin "
        "if (exists(select 1 from pending where note = 'refused')) then exception commit_refused; end",
    });
}
