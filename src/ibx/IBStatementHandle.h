#pragma once
// Owns one statement handle of an attachment.
// Never copied or moved: the client library may keep the address of the handle
// variable (and clear it when the handle goes), so the handle stays where it was given;
// the destructor drops the statement quietly.

#include <ibase.h>

class IBStatementHandle {
public:
    IBStatementHandle() = default;
    ~IBStatementHandle();
    IBStatementHandle(const IBStatementHandle&) = delete;
    IBStatementHandle& operator=(const IBStatementHandle&) = delete;

    // isc_dsql_alloc_statement2: the statement goes with the attachment when it detaches.
    void Allocate(isc_db_handle* attachment);
    // isc_dsql_free_statement with option 1: closes the open cursor. A statement that the
    // server no longer knows, or whose cursor is closed already, counts as closed.
    void CloseCursor();
    void CloseCursorQuietly() noexcept;
    // isc_dsql_free_statement with option 2: drops the statement. A statement that the
    // server no longer knows counts as dropped. The handle is gone afterwards.
    void Drop();
    void DropQuietly() noexcept;

    isc_stmt_handle* Handle() noexcept { return &handle_; }

private:
    isc_stmt_handle handle_ = 0;
};
