/*
 * Keeps one statement in step with the connection and transaction it is linked to. Opening and
 * executing both go through ConnectAndPrepare, which connects, starts the transaction and prepares
 * only where that is still needed. Closing goes through CloseSteps, which gives the transaction
 * its chance to stop by itself before the cursor is closed.
 */
#include "MinimalQuery.h"

#include "DataSetErrors.h"
#include "IBClientErrors.h"
#include "IBClientLibrary.h"
#include "IBDatabase.h"
#include "IBTransaction.h"

MinimalQuery::MinimalQuery(TComponent* owner, TIBDatabase* database, TIBTransaction* transaction, std::string sql)
    : TComponent(owner), database_(nullptr), transaction_(nullptr), sql_(std::move(sql))
{
    LoadIBLibrary();
    SetLinks(database, transaction);
}

void MinimalQuery::SetLinks(TIBDatabase* database, TIBTransaction* transaction)
{
    if (database_)
        database_->RemoveQuery(this);
    if (transaction_)
        transaction_->RemoveQuery(this);
    database_ = database;
    transaction_ = transaction;
    if (database_)
        database_->AddQuery(this);
    if (transaction_)
        transaction_->AddQuery(this);
}

MinimalQuery::~MinimalQuery()
{
    if (transaction_)
        transaction_->RemoveQuery(this);
    if (database_)
        database_->RemoveQuery(this);
}

void MinimalQuery::SetSQL(std::string sql)
{
    Close();
    statement_.ReleaseForTextChange();
    sql_ = std::move(sql);
}

void MinimalQuery::ConnectAndPrepare(bool& startedTransaction)
{
    if (!database_)
        IBClientError(IBClientErrorCode::DatabaseNotAssigned);
    if (!transaction_)
        IBClientError(IBClientErrorCode::TransactionNotAssigned);
    if (!database_->Connected())
        database_->Open();
    // Set before the preparation, so that ExecSQL knows of a transaction started here even when
    // Prepare throws.
    startedTransaction = transaction_->StartIfInactive();
    if (!statement_.Prepared()) {
        statement_.Prepare(*database_, *transaction_, sql_, sql_.find('?') != std::string::npos);
        ++preparations_;
    }
}

void MinimalQuery::Open()
{
    if (open_)
        return;
    try {
        bool started = false;
        ConnectAndPrepare(started);
        statement_.OpenCursor(*transaction_);
    } catch (...) {
        // Close would do nothing here, as open_ is still false, so the steps are called directly.
        CloseSteps();
        throw;
    }
    open_ = true;
    hasRow_ = statement_.Fetch();
}

void MinimalQuery::Close()
{
    if (open_)
        CloseSteps();
}

// The query counts as closed first, so a CloseForTransactionEnd that arrives while the transaction
// ends finds nothing to do. An error from the auto-stop, such as a refused commit, is held until
// the cursor is closed and then raised again.
void MinimalQuery::CloseSteps()
{
    open_ = false;
    hasRow_ = false;
    std::exception_ptr refused;
    try {
        if (transaction_)
            transaction_->CheckAutoStop();
    } catch (...) {
        refused = std::current_exception();
    }
    statement_.CloseCursor();
    if (refused)
        std::rethrow_exception(refused);
}

void MinimalQuery::ExecSQL()
{
    if (open_)
        RaiseDataSetOpen(this);
    bool started = false;
    try {
        ConnectAndPrepare(started);
        if (statement_.IsSelection())
            IBClientError(IBClientErrorCode::SelectWithExecute);
        statement_.Execute(*transaction_);
    } catch (...) {
        // Only a transaction that this call started gets the auto-stop call; one that was already
        // running is left to whoever started it.
        if (started)
            transaction_->CheckAutoStop();
        throw;
    }
    if (started)
        transaction_->CheckAutoStop();
}
