#pragma once
// A query as its transaction and its connection see it. A query implements this and
// registers itself with both (TIBTransaction::AddQuery, TIBDatabase::AddQuery) as soon as
// it is linked to them, and removes itself when the link changes or the query is freed.
//
// What the query owes its transaction:
//  - IsOpen(): true from the end of a successful open until its close begins. A query
//    that is being closed, or whose open is still in progress, is not open.
//  - Its own auto-stop calls: it calls TIBTransaction::CheckAutoStop() after its close has
//    left the open state (the query already counts as closed), after an open that fails
//    and closes the query again, and after an execution without rows that started the
//    transaction itself (StartIfInactive() said so), also when that execution failed.
//
// What the transaction calls when it ends (commit or rollback, by the auto-stop check or
// at its freeing): CloseForTransactionEnd() on every query that is open, then
// ReleasePreparation() on every query of the transaction, open or not. Both may raise; a
// raised error ends the transaction's operation, and the transaction stays running.
// When a transaction or connection is destroyed it calls TransactionFreed() or
// DatabaseFreed(); the query then forgets that link and calls nothing of it again.

class TIBDatabase;
class TIBTransaction;

class IBLinkedQuery {
public:
    virtual bool IsOpen() const noexcept = 0;
    // The query's close steps, its own auto-stop call included. A closing query whose
    // auto-stop commit the server refuses raises that error.
    virtual void CloseForTransactionEnd() = 0;
    // Drops the server statement: the next open or execution prepares again.
    virtual void ReleasePreparation() = 0;
    virtual void TransactionFreed(TIBTransaction& transaction) noexcept = 0;
    virtual void DatabaseFreed(TIBDatabase& database) noexcept = 0;

protected:
    ~IBLinkedQuery() = default;
};
