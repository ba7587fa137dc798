/*
 * Runs a transaction on behalf of its linked queries. StartTransaction needs a connected default
 * database; EndTransaction closes the queries and releases their preparations before a final
 * commit or rollback, while the retaining actions leave them alone. CheckAutoStop ends the
 * transaction once no linked query is open. The destructor tells the linked queries and the
 * listing databases that the transaction goes, and a streamed Active setting takes effect only in
 * Loaded.
 */
#include "IBTransaction.h"

#include "IBClientErrors.h"
#include "IBClientLibrary.h"
#include "IBDatabase.h"
#include "IBLinkedQuery.h"
#include "LinkedLists.h"
#include "StoredValues.h"

#include <QJsonArray>

namespace {
TTransactionAction ActionOf(TAutoStopAction action)
{
    switch (action) {
    case saRollback: return TARollback;
    case saRollbackRetaining: return TARollbackRetaining;
    case saCommitRetaining: return TACommitRetaining;
    case saCommit:
    // CheckAutoStop returns before asking for the action of saNone, so the commit it would map to
    // here is not carried out.
    case saNone: break;
    }
    return TACommit;
}

// Freeing ends the transaction for good, so a retaining default action ends it too.
TTransactionAction FinalAction(TTransactionAction action)
{
    return action == TARollback || action == TARollbackRetaining ? TARollback : TACommit;
}
}  // namespace

TIBTransaction::TIBTransaction(TComponent* owner) : TComponent(owner) { LoadIBLibrary(); }

TIBTransaction::~TIBTransaction()
{
    // The loops walk copies, because the queries and databases called here may take themselves off
    // queries_ and listedIn_, which would invalidate an iteration over the members.
    for (IBLinkedQuery* query : std::vector<IBLinkedQuery*>(queries_))
        query->TransactionFreed(*this);
    for (TIBDatabase* database : std::vector<TIBDatabase*>(listedIn_))
        database->RemoveTransaction(this);
}

void TIBTransaction::BeforeDestruction()
{
    if (Active())
        EndForFreeing();
}

// FinalAction also matters for the queries: the retaining branches of EndTransaction return before
// the queries are closed. The forced end means that a refused commit becomes a rollback and does
// not stop the destruction.
void TIBTransaction::EndForFreeing() { EndTransaction(FinalAction(defaultAction_), true); }

void TIBTransaction::SetDefaultDatabase(TIBDatabase* database)
{
    if (database == defaultDatabase_)
        return;
    // The database being left keeps listing this transaction if it is that database's own default
    // transaction.
    if (defaultDatabase_ && defaultDatabase_->DefaultTransaction() != this)
        defaultDatabase_->RemoveTransaction(this);
    // Assigned after the removal, since NoteUnlistedFrom clears defaultDatabase_ when it names the
    // database being left.
    defaultDatabase_ = database;
    if (database)
        database->AddTransaction(this);
}

void TIBTransaction::StartTransaction()
{
    if (Active())
        IBClientError(IBClientErrorCode::TransactionActive);
    if (!defaultDatabase_)
        IBClientError(IBClientErrorCode::DatabaseNotAssigned);
    if (!defaultDatabase_->Connected())
        IBClientError(IBClientErrorCode::DatabaseClosed);
    handle_.Start(defaultDatabase_->Handle());
}

// True tells the caller that this call started the transaction, false that it was running already.
// A start that fails raises.
bool TIBTransaction::StartIfInactive()
{
    if (Active())
        return false;
    StartTransaction();
    return true;
}

void TIBTransaction::EndTransaction(TTransactionAction action, bool forced)
{
    if (!Active())
        IBClientError(IBClientErrorCode::TransactionNotActive);
    // A retaining end keeps the transaction active, so open queries and their preparations are not
    // touched.
    if (action == TACommitRetaining)
        return handle_.CommitRetaining();
    if (action == TARollbackRetaining)
        return handle_.RollbackRetaining();

    // A copy: a query's close may end this transaction again from inside (its auto-stop).
    const std::vector<IBLinkedQuery*> queries(queries_);
    // Two passes: every query found open is told to close before the first preparation is
    // released.
    for (IBLinkedQuery* query : queries)
        if (query->IsOpen())
            query->CloseForTransactionEnd();
    for (IBLinkedQuery* query : queries)
        query->ReleasePreparation();
    // Closing the last open query can already have ended the transaction through CheckAutoStop,
    // which leaves nothing to commit or roll back.
    if (!Active())
        return;

    // An unforced end lets the server's refusal reach the caller; by then the queries are already
    // closed and unprepared.
    if (!forced)
        return action == TACommit ? handle_.Commit() : handle_.Rollback();
    try {
        action == TACommit ? handle_.Commit() : handle_.Rollback();
    } catch (...) {
        // A forced end always ends: what the server refused is rolled back instead.
        handle_.RollbackQuietly();
    }
}

void TIBTransaction::CheckAutoStop()
{
    if (autoStopAction_ == saNone || !Active())
        return;
    // One open query is enough to keep the transaction. With saCommit and two open queries, a call
    // after the first has closed returns here, and a call after the second has closed commits.
    for (IBLinkedQuery* query : queries_)
        if (query->IsOpen())
            return;
    EndTransaction(ActionOf(autoStopAction_), false);
}

void TIBTransaction::AddQuery(IBLinkedQuery* query) { AddLink(queries_, query); }

void TIBTransaction::RemoveQuery(IBLinkedQuery* query) noexcept { RemoveLink(queries_, query); }

// Listings are recorded apart from the default database, so the destructor can reach each database
// that lists this transaction.
void TIBTransaction::NoteListedIn(TIBDatabase* database) { AddLink(listedIn_, database); }

void TIBTransaction::NoteUnlistedFrom(TIBDatabase* database) noexcept
{
    RemoveLink(listedIn_, database);
    // A database that no longer lists the transaction cannot remain its default. StartTransaction
    // then raises DatabaseNotAssigned until another one is set.
    if (defaultDatabase_ == database)
        defaultDatabase_ = nullptr;
}

void TIBTransaction::DatabaseFreed(TIBDatabase& database) noexcept { NoteUnlistedFrom(&database); }

void TIBTransaction::ReadProperty(const QString& property, const QJsonValue& value)
{
    // The value is only remembered here, because starting needs the default database, whose link
    // arrives separately through ResolveLink.
    if (property == QLatin1String("Active"))
        streamedActive_ = BooleanProperty(*this, property, value);
    else if (property == QLatin1String("AutoStopAction"))
        autoStopAction_ = static_cast<TAutoStopAction>(ChoiceProperty(
            *this, property, value, {"saNone", "saRollback", "saCommit", "saRollbackRetaining", "saCommitRetaining"}));
    else if (property == QLatin1String("DefaultAction"))
        defaultAction_ = static_cast<TTransactionAction>(ChoiceProperty(
            *this, property, value, {"TARollback", "TACommit", "TARollbackRetaining", "TACommitRetaining"}));
    else if (property == QLatin1String("Params")) {
        // An empty list is accepted; a list with any line in it raises.
        if (!LinesProperty(*this, property, value).empty())
            IBClientError(IBClientErrorCode::TransactionParamsUnsupported);
    } else if (property == QLatin1String("IdleTimer"))
        idleTimer_ = IntegerProperty(*this, property, value);
    else
        TComponent::ReadProperty(property, value);
}

void TIBTransaction::ResolveLink(const QString& property, TComponent* target)
{
    if (property != QLatin1String("DefaultDatabase"))
        return TComponent::ResolveLink(property, target);
    SetDefaultDatabase(LinkedComponent<TIBDatabase>(*this, property, target));
}

void TIBTransaction::Loaded()
{
    // Starting raises if the default database is unset or not connected at this point. A
    // transaction that is already running is left as it is.
    if (streamedActive_ && !Active())
        StartTransaction();
}
