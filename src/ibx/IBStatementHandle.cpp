/*
 * Allocates, closes and drops a server statement, with a zero handle meaning that there is none.
 * The raising forms report through the thread's status vector; the quiet ones use a local vector,
 * so an error already held in the shared one survives them.
 */
#include "IBStatementHandle.h"

#include "IBClientLibrary.h"
#include "IBStatus.h"


IBStatementHandle::~IBStatementHandle() { DropQuietly(); }


void IBStatementHandle::Allocate(isc_db_handle* attachment)
{
    DropQuietly();  // a statement allocated before is given up, not leaked
    Check(IBClient().isc_dsql_alloc_statement2(StatusVector(), attachment, &handle_));
}

void IBStatementHandle::CloseCursor()
{
    if (!handle_)
        return;
    // DSQL_close ends only the cursor; the statement stays prepared and can be executed again.
    ISC_STATUS result = IBClient().isc_dsql_free_statement(StatusVector(), &handle_, DSQL_close);
    if (result != 0 && result != isc_bad_stmt_handle && result != isc_dsql_cursor_close_err)
        RaiseServerError(StatusVector());
}

void IBStatementHandle::CloseCursorQuietly() noexcept
{
    if (!handle_)
        return;
    ISC_STATUS_ARRAY ignored{};
    IBClient().isc_dsql_free_statement(ignored, &handle_, DSQL_close);
}

void IBStatementHandle::Drop()
{
    if (!handle_)
        return;
    ISC_STATUS result = IBClient().isc_dsql_free_statement(StatusVector(), &handle_, DSQL_drop);
    // Cleared before the result is examined, so a drop that raises is not tried again by the
    // destructor.
    handle_ = 0;
    if (result != 0 && result != isc_bad_stmt_handle)
        RaiseServerError(StatusVector());
}

void IBStatementHandle::DropQuietly() noexcept
{
    if (!handle_)
        return;
    ISC_STATUS_ARRAY ignored{};
    IBClient().isc_dsql_free_statement(ignored, &handle_, DSQL_drop);
    handle_ = 0;
}
