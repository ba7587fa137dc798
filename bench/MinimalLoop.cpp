// The reference loop that makes only the calls a row-by-row transfer needs.

#include "ClientHandles.h"
#include "ReferenceLoops.h"
#include "SourceRow.h"
#include "TransferData.h"
#include "TransferSql.h"

using client::Attachment;
using client::Statement;
using client::Transaction;

namespace {
// Runs a prepared look-up and fetches its first row; true when there is one.
bool Found(Statement& lookUp, Transaction& transaction)
{
    lookUp.Execute(transaction);
    const bool found = lookUp.Fetch();
    // Closed whether or not a row came, so that the next source row can execute the same look-up
    // again.
    lookUp.CloseCursor();
    return found;
}
}  // namespace

RunFigures RunMinimalLoop(TransferData& data)
{
    RunFigures figures;
    // Started before the attach, so connecting and preparing count towards the time.
    const RunMeter meter;

    Attachment source(data.Source().Address());
    Transaction sourceTransaction(source);
    Statement count(source);
    count.PrepareDescribing(sourceTransaction, CountSql());
    count.Execute(sourceTransaction);
    count.Fetch();
    Statement walk(source);
    walk.PrepareDescribing(sourceTransaction, WalkSql());
    walk.Execute(sourceTransaction);
    const SourceRow row(walk.Output());
    figures.walkRowBytes = walk.Output().RowBytes();

    Attachment destination(data.Destination().Address());
    Transaction destinationTransaction(destination);
    Statement general(destination);
    general.PrepareDescribing(destinationTransaction, GeneralLookupSql());
    general.DescribeInput();
    Statement entry(destination);
    entry.PrepareDescribing(destinationTransaction, EntryLookupSql());
    entry.DescribeInput();
    Statement insert(destination);
    insert.Prepare(destinationTransaction, InsertSql());
    insert.DescribeInput();
    // Bound once, before the loop: nothing in the loop sets the insert's parameters, so every
    // execution relies on this binding for the current row.
    BindCopiedColumns(insert.Input(), walk.Output(), row);

    while (walk.Fetch()) {
        ++figures.walked;
        SetGeneralKey(general.Input(), walk.Output(), row);
        // A row without a general match is counted as walked but not copied, and the entry look-up
        // is spared. A row whose entry already exists is skipped below: of 10 walked, 8 with a
        // general match and 3 of those already present leave 5 inserted.
        if (!Found(general, destinationTransaction))
            continue;
        SetEntryKey(entry.Input(), walk.Output(), row);
        if (Found(entry, destinationTransaction))
            continue;
        insert.Execute(destinationTransaction);
        ++figures.inserted;
    }

    meter.Stop(figures);
    // Only the destination is committed; the source transaction is rolled back by its destructor.
    // An exception before this point rolls the inserts back as well.
    destinationTransaction.Commit();
    return figures;
}
