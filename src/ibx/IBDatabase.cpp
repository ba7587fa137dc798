/*
 * Manages a connection's settings, its attachment and its links to transactions and queries.
 * Open() checks the state and the name, optionally refreshes the log-in lines, attaches, and then
 * reads the database's dialect to limit the one statements use. When the connection goes,
 * BeforeDestruction() ends running transactions and detaches while the links still stand, and the
 * destructor then tells the linked objects to forget it. Stored settings arrive through
 * ReadProperty(), and the link to the default transaction through ResolveLink().
 */
#include "IBDatabase.h"

#include "IBClientErrors.h"
#include "IBClientLibrary.h"
#include "IBDatabaseParams.h"
#include "IBLinkedQuery.h"
#include "IBLoginSettings.h"
#include "IBStatus.h"
#include "IBTransaction.h"
#include "LinkedLists.h"
#include "StoredValues.h"

TIBDatabase::TIBDatabase(TComponent* owner) : TComponent(owner) { LoadIBLibrary(); }

TIBDatabase::~TIBDatabase()
{
    // Both loops walk a copy, so the member lists may change during the calls without invalidating
    // the iteration.
    for (TIBTransaction* transaction : std::vector<TIBTransaction*>(transactions_))
        transaction->DatabaseFreed(*this);
    for (IBLinkedQuery* query : std::vector<IBLinkedQuery*>(queries_))
        query->DatabaseFreed(*this);
}

void TIBDatabase::BeforeDestruction()
{
    if (!Connected())
        return;
    for (TIBTransaction* transaction : std::vector<TIBTransaction*>(transactions_)) {
        if (!transaction->Active())
            continue;
        // The try block sits inside the loop so that one transaction that fails to end does not
        // keep the others from being ended, nor the detach below from being reached.
        try {
            transaction->EndForFreeing();
        } catch (...) {
            // A connection that goes reports nothing: its detach ends the rest on the server.
        }
    }
    attachment_.DetachQuietly();
}

void TIBDatabase::SetDatabaseName(const std::string& name)
{
    // This comparison comes before the connected check, so setting the present name again is
    // accepted even on an open connection.
    if (name == databaseName_)
        return;
    if (Connected())
        IBClientError(IBClientErrorCode::DatabaseOpen);
    databaseName_ = name;
}

void TIBDatabase::SetSQLDialect(int dialect)
{
    // While connected, the dialect may not exceed the database's own: on a dialect 1 database, 3
    // is refused. Before connecting only the range 1 to 3 counts, because the database's dialect
    // is not yet known, and Open() lowers the value if necessary.
    if (dialect < 1 || dialect > 3 || (Connected() && dialect > dbSQLDialect_))
        IBClientError(IBClientErrorCode::SQLDialectInvalid);
    sqlDialect_ = dialect;
}

void TIBDatabase::SetDefaultTransaction(TIBTransaction* transaction)
{
    defaultTransaction_ = transaction;
    // The default transaction must also be in the list, since the freeing steps reach transactions
    // only through that list. Null just clears the default.
    if (transaction)
        AddTransaction(transaction);
}

void TIBDatabase::Open()
{
    if (Connected())
        IBClientError(IBClientErrorCode::DatabaseOpen);
    if (databaseName_.empty())
        IBClientError(IBClientErrorCode::DatabaseNameMissing);
    // This has to happen before the attach, whose parameter block is built from params_. Lines set
    // by hand are overwritten when a settings file is in use.
    if (!loginSettingsPath_.isEmpty())
        params_ = LoginParams(ReadLoginSettings(loginSettingsPath_));
    attachment_.Attach(databaseName_, DatabaseParameterBlock(params_));
    // The dialect can be asked for only through an attached handle, so this follows the attach.
    // With the default dialect 3 and a dialect 1 database, sqlDialect_ becomes 1 and keeps that
    // value afterwards.
    ReadDialect();
    if (dbSQLDialect_ < sqlDialect_)
        sqlDialect_ = dbSQLDialect_;  // silently: there is no handler for the downgrade
}

void TIBDatabase::ReadDialect()
{
    const IBClientFunctions& client = IBClient();
    const char item = isc_info_db_sql_dialect;
    char reply[32] = {};
    Check(client.isc_database_info(StatusVector(), attachment_.Handle(), 1, &item, sizeof reply, reply));
    // A reply that does not start with the requested item carries no dialect, and the database is
    // then treated as dialect 1.
    if (reply[0] != item) {
        dbSQLDialect_ = 1;
        return;
    }
    // The reply holds the item byte, a two-byte length and then the value, both numbers with the
    // lowest byte first. Length bytes 1, 0 followed by a value byte 3 give dialect 3.
    auto length = static_cast<short>(client.isc_vax_integer(reply + 1, 2));
    dbSQLDialect_ = static_cast<int>(client.isc_vax_integer(reply + 3, length));
}

void TIBDatabase::AddTransaction(TIBTransaction* transaction)
{
    AddLink(transactions_, transaction);
    transaction->NoteListedIn(this);
}

void TIBDatabase::RemoveTransaction(TIBTransaction* transaction) noexcept
{
    RemoveLink(transactions_, transaction);
    // The default link is cleared along with the list entry, so no pointer to a removed
    // transaction remains here.
    if (defaultTransaction_ == transaction)
        defaultTransaction_ = nullptr;
    transaction->NoteUnlistedFrom(this);
}

void TIBDatabase::AddQuery(IBLinkedQuery* query) { AddLink(queries_, query); }

void TIBDatabase::RemoveQuery(IBLinkedQuery* query) noexcept { RemoveLink(queries_, query); }

void TIBDatabase::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("DatabaseName"))
        SetDatabaseName(TextProperty(*this, property, value));
    else if (property == QLatin1String("Params"))
        params_ = LinesProperty(*this, property, value);
    else if (property == QLatin1String("LoginPrompt"))
        loginPrompt_ = BooleanProperty(*this, property, value);
    else if (property == QLatin1String("SQLDialect")) {
        int dialect = IntegerProperty(*this, property, value);
        // The range is checked here first so that a bad stored number is reported against its
        // property rather than as the general dialect error of SetSQLDialect().
        if (dialect < 1 || dialect > 3)
            InvalidPropertyValue(*this, property);
        SetSQLDialect(dialect);
    } else if (property == QLatin1String("IdleTimer"))
        idleTimer_ = IntegerProperty(*this, property, value);
    else if (property == QLatin1String("TraceFlags"))
        traceFlags_ = LinesProperty(*this, property, value);
    else if (property == QLatin1String("AllowStreamedConnected"))
        allowStreamedConnected_ = BooleanProperty(*this, property, value);
    else
        TComponent::ReadProperty(property, value);
}

void TIBDatabase::ResolveLink(const QString& property, TComponent* target)
{
    if (property != QLatin1String("DefaultTransaction"))
        return TComponent::ResolveLink(property, target);
    SetDefaultTransaction(LinkedComponent<TIBTransaction>(*this, property, target));
}
