#pragma once
// Connections and transactions of the layer pointed at the test server's databases.

#include "IBDatabase.h"
#include "IBTransaction.h"

#include <QString>

#include <string>
#include <vector>

class TempDatabase;

// The two log-in lines of the test server's user (or of another user with its password).
std::vector<std::string> TestLoginParams(const std::string& user = {});

// A connection as the form sets one up: no log-in prompt, dialect 3, the test log-in.
TIBDatabase* NewConnection(TComponent* owner, const QString& name, const TempDatabase& database);
// A transaction on that connection that commits by itself, as the form's two do.
TIBTransaction* NewTransaction(TComponent* owner, const QString& name, TIBDatabase* database);

// The second log-in without rights that the server set-up provides.
std::string OtherTestUser();
