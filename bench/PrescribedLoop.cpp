// The reference loop that makes the tool's own client calls, row for row.

#include "ClientHandles.h"
#include "ReferenceLoops.h"
#include "SourceRow.h"
#include "TransferData.h"
#include "TransferSql.h"

#include <optional>

using client::Attachment;
using client::Descriptor;
using client::Statement;
using client::Transaction;

namespace {
// A look-up or the walk as the tool prepares it: the type asked for, then each descriptor
// described into room for one slot and again for all.
void PrepareAsTheTool(Statement& statement, Transaction& transaction, const std::string& text, bool selection)
{
    statement.Prepare(transaction, text);
    statement.AskType();
    if (text.find('?') != std::string::npos)
        statement.DescribeInput();
    if (selection)
        statement.DescribeOutput();
}

// An open as the tool makes it: run without an output row, name the cursor, ask for the row counts.
void OpenAsTheTool(Statement& statement, Transaction& transaction, const std::string& cursorName)
{
    statement.Execute2(transaction);
    statement.SetCursorName(cursorName);
    statement.AskRowCounts();
}

// A look-up that the tool closes before it runs it again.
class LookUp {
public:
    LookUp(Attachment& attachment, Transaction& transaction, const std::string& text, std::string cursorName)
        : statement_(attachment), transaction_(transaction), cursorName_(std::move(cursorName))
    {
        PrepareAsTheTool(statement_, transaction_, text, true);
    }

    Descriptor& Params() { return statement_.Input(); }
    void Close()
    {
        if (open_)
            statement_.CloseCursor();
        open_ = false;
    }
    // Opens and fetches the first row; true when there is one.
    bool Open()
    {
        OpenAsTheTool(statement_, transaction_, cursorName_);
        open_ = true;
        return statement_.Fetch();
    }

private:
    Statement statement_;
    Transaction& transaction_;
    std::string cursorName_;
    bool open_ = false;
};
}  // namespace

RunFigures RunPrescribedLoop(TransferData& data)
{
    RunFigures figures;
    const RunMeter meter;

    Attachment source(data.Source().Address());
    source.AskDialect();
    Transaction sourceTransaction(source);
    Statement count(source);
    PrepareAsTheTool(count, sourceTransaction, CountSql(), true);
    OpenAsTheTool(count, sourceTransaction, "bench_count");
    count.Fetch();
    Statement walk(source);
    PrepareAsTheTool(walk, sourceTransaction, WalkSql(), true);
    OpenAsTheTool(walk, sourceTransaction, "bench_walk");
    const SourceRow row(walk.Output());
    figures.walkRowBytes = walk.Output().RowBytes();

    Attachment destination(data.Destination().Address());
    destination.AskDialect();
    Transaction destinationTransaction(destination);
    LookUp general(destination, destinationTransaction, GeneralLookupSql(), "bench_geral");
    LookUp entry(destination, destinationTransaction, EntryLookupSql(), "bench_movmes");
    std::optional<Statement> insert;

    while (walk.Fetch()) {
        ++figures.walked;
        general.Close();
        SetGeneralKey(general.Params(), walk.Output(), row);
        if (!general.Open())
            continue;
        entry.Close();
        SetEntryKey(entry.Params(), walk.Output(), row);
        if (entry.Open())
            continue;
        if (!insert) {
            insert.emplace(destination);
            PrepareAsTheTool(*insert, destinationTransaction, InsertSql(), false);
            BindCopiedColumns(insert->Input(), walk.Output(), row);
        }
        insert->Execute(destinationTransaction);
        ++figures.inserted;
    }

    meter.Stop(figures);
    destinationTransaction.Commit();
    return figures;
}
