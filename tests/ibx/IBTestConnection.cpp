/*
 * Builds the connections and transactions that tests of this layer use, pointed at the test
 * server. Both builders hand the new component to the given owner and return a bare pointer to it,
 * leaving the opening to the caller.
 */
#include "IBTestConnection.h"

#include "TempDatabase.h"
#include "TestServer.h"

#include <cstdlib>
#include <stdexcept>

std::vector<std::string> TestLoginParams(const std::string& user)
{
    const TestServer& server = TestServer::Get();
    return {"user_name=" + (user.empty() ? server.user : user), "password=" + server.password};
}

TIBDatabase* NewConnection(TComponent* owner, const QString& name, const TempDatabase& database)
{
    auto* connection = new TIBDatabase(owner);
    connection->SetName(name);
    connection->SetLoginPrompt(false);
    connection->Params() = TestLoginParams();
    connection->SetDatabaseName(database.Address());
    return connection;
}

TIBTransaction* NewTransaction(TComponent* owner, const QString& name, TIBDatabase* database)
{
    auto* transaction = new TIBTransaction(owner);
    transaction->SetName(name);
    // The database may be null here; the caller then links one later.
    transaction->SetDefaultDatabase(database);
    transaction->SetAutoStopAction(saCommit);
    return transaction;
}

std::string OtherTestUser()
{
    const char* user = std::getenv("TRANSFERE_TEST_OTHER_USER");
    // A variable that is set but empty counts as missing too.
    if (!user || !*user)
        throw std::runtime_error("TRANSFERE_TEST_OTHER_USER is not set: source .local/firebird.env");
    return user;
}
