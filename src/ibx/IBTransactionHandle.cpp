/*
 * Passes the address of one handle variable to each client call, so the client library itself sets
 * it at the start and clears it at the end. The raising calls hand their result to Check.
 */
#include "IBTransactionHandle.h"

#include "IBClientLibrary.h"
#include "IBStatus.h"


namespace {
// One entry of isc_start_multiple's vector, laid out as the client library reads it.
struct TransactionExistenceBlock {
    isc_db_handle* database;
    int parameterBlockLength;
    const char* parameterBlock;
};
}  // namespace

IBTransactionHandle::~IBTransactionHandle() { RollbackQuietly(); }


void IBTransactionHandle::Start(isc_db_handle* attachment)
{
    // Length 0 with a null pointer is the empty parameter block; the 1 passed below counts this
    // single entry.
    TransactionExistenceBlock entry{attachment, 0, nullptr};
    Check(IBClient().isc_start_multiple(StatusVector(), &handle_, 1, &entry));
}

void IBTransactionHandle::Commit() { Check(IBClient().isc_commit_transaction(StatusVector(), &handle_)); }

void IBTransactionHandle::Rollback() { Check(IBClient().isc_rollback_transaction(StatusVector(), &handle_)); }

void IBTransactionHandle::CommitRetaining() { Check(IBClient().isc_commit_retaining(StatusVector(), &handle_)); }

void IBTransactionHandle::RollbackRetaining()
{
    Check(IBClient().isc_rollback_retaining(StatusVector(), &handle_));
}

void IBTransactionHandle::RollbackQuietly() noexcept
{
    // Makes the destructor do nothing after a commit or rollback that went through.
    if (!handle_)
        return;
    ISC_STATUS_ARRAY ignored{};
    IBClient().isc_rollback_transaction(ignored, &handle_);
    // A failed rollback can leave the handle set; clearing it makes Active() false either way.
    handle_ = 0;
}
