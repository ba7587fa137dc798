#pragma once
// Owns one transaction handle: present exactly while the transaction runs.
// Never copied or moved: the client library may keep the address of the handle
// variable (and clear it when the handle goes), so the handle stays where it was given;
// the destructor rolls a still running transaction back quietly, so that nothing is
// committed by accident.

#include <ibase.h>

class IBTransactionHandle {
public:
    IBTransactionHandle() = default;
    ~IBTransactionHandle();
    IBTransactionHandle(const IBTransactionHandle&) = delete;
    IBTransactionHandle& operator=(const IBTransactionHandle&) = delete;

    // isc_start_multiple over the one attachment with an empty parameter block.
    void Start(isc_db_handle* attachment);
    // Each raises the server error on failure; a refused commit or rollback leaves the
    // transaction running as the client library left it.
    void Commit();
    void Rollback();
    void CommitRetaining();
    void RollbackRetaining();
    // isc_rollback_transaction with every failure ignored; afterwards it counts as ended.
    void RollbackQuietly() noexcept;

    bool Active() const noexcept { return handle_ != 0; }
    isc_tr_handle* Handle() noexcept { return &handle_; }

private:
    isc_tr_handle handle_ = 0;
};
