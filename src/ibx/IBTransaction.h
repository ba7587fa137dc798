#pragma once
// A transaction on one database: running exactly while it holds a transaction handle. It
// lists the queries that use it (not owned: each removes itself) and ends itself by the
// auto-stop check when none of them is open.
//
// Stored settings (ReadProperty; the form definition's JSON value forms):
//   Active          bool (true starts it once the definition is read)
//   AutoStopAction  string: "saNone", "saRollback", "saCommit", "saRollbackRetaining",
//                   "saCommitRetaining"
//   DefaultAction   string: "TARollback", "TACommit", "TARollbackRetaining",
//                   "TACommitRetaining"
//   Params          array of strings; only the empty array: the server's defaults apply
//   IdleTimer       number (kept; no timed end is made)
// Link (ResolveLink): DefaultDatabase, a TIBDatabase named by its Name.

#include "Component.h"
#include "IBTransactionHandle.h"

#include <vector>

class IBLinkedQuery;
class TIBDatabase;

enum TAutoStopAction { saNone, saRollback, saCommit, saRollbackRetaining, saCommitRetaining };
enum TTransactionAction { TARollback, TACommit, TARollbackRetaining, TACommitRetaining };

class TIBTransaction : public TComponent {
public:
    // Loads the client library first: a library that cannot be loaded fails the creation.
    explicit TIBTransaction(TComponent* owner);
    // Drops the links of its queries and its database to it; a transaction still running
    // (its end was refused) is rolled back quietly. Free it through its owner so that
    // BeforeDestruction() runs first.
    ~TIBTransaction() override;
    // A running transaction ends, forced, with DefaultAction (the retaining actions end
    // it too). The closing of its last open query commits by the auto-stop check, not
    // forced, so a refusal of that commit is raised from here.
    void BeforeDestruction() override;

    TIBDatabase* DefaultDatabase() const noexcept { return defaultDatabase_; }
    void SetDefaultDatabase(TIBDatabase* database);
    TAutoStopAction AutoStopAction() const noexcept { return autoStopAction_; }
    void SetAutoStopAction(TAutoStopAction action) noexcept { autoStopAction_ = action; }
    TTransactionAction DefaultAction() const noexcept { return defaultAction_; }
    int IdleTimer() const noexcept { return idleTimer_; }
    void SetIdleTimer(int milliseconds) noexcept { idleTimer_ = milliseconds; }

    bool Active() const noexcept { return handle_.Active(); }
    // Starts it on its database with an empty parameter block. A running transaction
    // raises "Transaction is active", a database not connected "Cannot perform operation
    // -- DB is not open"; a refused start raises the server error.
    void StartTransaction();
    // Starts it unless it is running; true when this call started it.
    bool StartIfInactive();

    // Ends it, not forced.
    void Commit() { EndTransaction(TACommit, false); }
    void Rollback() { EndTransaction(TARollback, false); }
    void CommitRetaining() { EndTransaction(TACommitRetaining, false); }
    void RollbackRetaining() { EndTransaction(TARollbackRetaining, false); }
    // A transaction not running raises "Transaction is not active". A retaining action
    // only makes its one client call, which keeps it running. Otherwise: every open query
    // is closed (each close runs its auto-stop check), every query drops its preparation,
    // and then, if still running, it commits or rolls back. Not forced, a refusal is
    // raised and it stays running; forced, a refusal is followed by a rollback attempt,
    // nothing is raised and it counts as ended.
    void EndTransaction(TTransactionAction action, bool forced);
    // What freeing does to a running transaction, its own or its connection's: ends it,
    // forced, with DefaultAction made final (a retaining action commits or rolls back for
    // good, so nothing keeps running past the freeing).
    void EndForFreeing();
    // With an AutoStopAction other than saNone, a running transaction none of whose
    // queries is open ends, not forced, with that action; a refusal is raised.
    void CheckAutoStop();

    // The transaction handle, for client calls; valid while running.
    isc_tr_handle* Handle() noexcept { return handle_.Handle(); }

    const std::vector<IBLinkedQuery*>& Queries() const noexcept { return queries_; }
    void AddQuery(IBLinkedQuery* query);
    void RemoveQuery(IBLinkedQuery* query) noexcept;

    void ReadProperty(const QString& property, const QJsonValue& value) override;
    void ResolveLink(const QString& property, TComponent* target) override;
    void Loaded() override;

private:
    friend class TIBDatabase;
    // Kept by TIBDatabase: the connections that list this transaction.
    void NoteListedIn(TIBDatabase* database);
    void NoteUnlistedFrom(TIBDatabase* database) noexcept;
    void DatabaseFreed(TIBDatabase& database) noexcept;

    TIBDatabase* defaultDatabase_ = nullptr;
    TAutoStopAction autoStopAction_ = saNone;
    TTransactionAction defaultAction_ = TACommit;
    int idleTimer_ = 0;
    bool streamedActive_ = false;
    IBTransactionHandle handle_;
    std::vector<IBLinkedQuery*> queries_;
    std::vector<TIBDatabase*> listedIn_;
};
