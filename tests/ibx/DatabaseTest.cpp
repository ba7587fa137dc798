/*
 * Tests the connection component from its log-in block to its stored settings. The parameter block
 * tests need no server. Those of the fixture get a fresh database and an owner for their
 * components; they open real connections or, for the stored settings, only read values in.
 * Expected failures are mostly caught by MessageOf, which hands back the error's text for
 * comparison.
 */
#include "IBDatabase.h"

#include "IBDatabaseParams.h"
#include "ErrorMessage.h"
#include "IBErrors.h"
#include "IBStatement.h"
#include "IBTestConnection.h"
#include "IBTransaction.h"
#include "TempDatabase.h"
#include "TestServer.h"

#include <QJsonArray>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <cctype>

namespace {
// Takes numbers so that a zero byte can stand inside the text, where a C string literal would end.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string text;
    for (int byte : bytes)
        text += static_cast<char>(byte);
    return text;
}

}  // namespace

TEST(DatabaseParameterBlock, HoldsTheVersionAndOneItemPerLineAndNothingElse)
{
    struct Case {
        std::vector<std::string> params;
        std::string expected;
    };
    const std::string v255(255, 'p');
    // The block opens with 1, then each line gives an item byte, a length byte and the value:
    // "user_name=sysdba" becomes 28, 6 and six letters. The key's letter case does not matter. An
    // empty password still writes its item, with length 0, and no lines at all leave the single
    // byte 1.
    const std::vector<Case> cases = {
        {{"user_name=sysdba", "password=s3cret"}, Bytes({1, 28, 6}) + "sysdba" + Bytes({29, 6}) + "s3cret"},
        // A value is everything after the first "=", blanks and further "=" included.
        {{"user_name= a b ", "password=x=y"}, Bytes({1, 28, 5}) + " a b " + Bytes({29, 3}) + "x=y"},
        {{"USER_NAME=Ana", "password="}, Bytes({1, 28, 3}) + "Ana" + Bytes({29, 0})},
        {{"password=" + v255}, Bytes({1, 29, 255}) + v255},
        {{}, Bytes({1})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatabaseParameterBlock(c.params), c.expected) << c.params.size() << " lines";
}

TEST(DatabaseParameterBlock, ASettingTooLongForItsLengthByteIsNamedButNotShown)
{
    // One more than the 255 that a length byte can hold.
    const std::string tooLong(256, 'q');
    EXPECT_EQ(MessageOf<EIBClientError>([&] { DatabaseParameterBlock({"user_name=" + tooLong, "password=x"}); }),
              "The log-in setting user_name is longer than 255 characters");
    std::string message =
        MessageOf<EIBClientError>([&] { DatabaseParameterBlock({"user_name=sysdba", "password=" + tooLong}); });
    EXPECT_EQ(message, "The log-in setting password is longer than 255 characters");
    // An unknown key is refused, not skipped.
    EXPECT_EQ(MessageOf<EIBClientError>([] { DatabaseParameterBlock({"lc_ctype=WIN1252"}); }),
              "Unknown connection parameter \"lc_ctype\"");
}

class Connection : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the form and the connections it owns go before
    // the database they are attached to.
    TempDatabase database{"connection"};
    TComponent form{nullptr};
};

TEST_F(Connection, ConnectingNeedsANameAndAConnectionThatIsNotOpen)
{
    auto* connection = new TIBDatabase(&form);
    connection->Params() = TestLoginParams();
    // The log-in is already set here, so the missing name is the only thing that stops the
    // connect.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { connection->Open(); }), "Database name is missing");
    connection->SetDatabaseName(database.Address());
    connection->Open();
    EXPECT_TRUE(connection->Connected());
    // A second Open fails without touching the first: the connection is still open afterwards.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { connection->Open(); }),
              "Cannot perform operation -- DB is currently open");
    EXPECT_TRUE(connection->Connected());
}

TEST_F(Connection, TheNameRuleComparesBytesAndRefusesAChangeWhileConnected)
{
    const std::string address = database.Address();
    std::string upperCase = address;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can have.
    for (char& c : upperCase)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A unique name, so that no such file exists and a connect to it fails.
    const std::string missing = TestServer::Get().Address(UniqueName("absent") + ".fdb");
    const std::string refused = "Cannot perform operation -- DB is currently open";
    enum State { NeverConnected, FailedToConnect, Connected };
    struct Case {
        const char* what;
        State state;
        std::string newName;
        std::string error;  // empty: the name is taken
    };
    // While connected, only the very same bytes are accepted, even where another spelling could
    // reach the same file. Without an open connection any name is taken, whether none was tried or
    // the last try failed.
    const std::vector<Case> cases = {
        {"same bytes while connected", Connected, address, ""},
        {"letter case differs while connected", Connected, upperCase, refused},
        {"a trailing blank while connected", Connected, address + " ", refused},
        {"another file while connected", Connected, missing, refused},
        {"any name before a connect", NeverConnected, "elsewhere:/x.fdb", ""},
        {"any name after a failed connect", FailedToConnect, address, ""},
    };
    for (const Case& c : cases) {
        TComponent owner(nullptr);
        TIBDatabase* connection = NewConnection(&owner, "IbOrigem", database);
        if (c.state == Connected)
            connection->Open();
        // The connect has to fail for real, so the name points to the absent file first. The case
        // then sets the good address.
        if (c.state == FailedToConnect) {
            connection->SetDatabaseName(missing);
            EXPECT_THROW(connection->Open(), EIBInterBaseError) << c.what;
        }
        // Read after the state is set up, since the failed connect has changed the name by then.
        const std::string before = connection->DatabaseName();
        std::string error = MessageOf<EIBClientError>([&] { connection->SetDatabaseName(c.newName); });
        if (c.error.empty()) {
            EXPECT_EQ(error, kNoError) << c.what;
            EXPECT_EQ(connection->DatabaseName(), c.newName) << c.what;
        } else {
            EXPECT_EQ(error, c.error) << c.what;
            EXPECT_EQ(connection->DatabaseName(), before) << c.what;
        }
        // Neither an accepted nor a refused name may open or close the connection.
        EXPECT_EQ(connection->Connected(), c.state == Connected) << c.what;
    }
}

TEST_F(Connection, ADialectOneDatabaseConnectsSilentlyAndStatementsArePreparedInIt)
{
    TempDatabase dialect1("dialect1", 1);
    struct Case {
        const TempDatabase& db;
        int dialect;
        int divisionType;  // what 1/2 is described as in that dialect
    };
    // The same division tells the dialects apart: 1/2 is described as a double in dialect 1 and as
    // a 64-bit integer in dialect 3.
    for (const Case& c : {Case{dialect1, 1, SQL_DOUBLE}, Case{database, 3, SQL_INT64}}) {
        TComponent owner(nullptr);
        TIBDatabase* connection = NewConnection(&owner, "IbOrigem", c.db);
        TIBTransaction* transaction = NewTransaction(&owner, "IbTrans", connection);
        // Both cases start from 3, so the first one shows the setting dropping to 1 on connect,
        // without an error.
        ASSERT_EQ(connection->SQLDialect(), 3);
        connection->Open();
        EXPECT_EQ(connection->DBSQLDialect(), c.dialect);
        EXPECT_EQ(connection->SQLDialect(), c.dialect);
        transaction->StartTransaction();
        IBStatement statement;
        statement.Prepare(*connection, *transaction, "select 1/2 from rdb$database", false);
        // The lowest bit of sqltype only says whether the column can be null, so it is masked off
        // before the types are compared.
        EXPECT_EQ(statement.Columns().Var(0).sqltype & ~1, c.divisionType) << "dialect " << c.dialect;
    }
}

TEST_F(Connection, StoredSettingsAndTheDefaultTransactionLinkAreRead)
{
    auto* connection = new TIBDatabase(&form);
    connection->SetName("IbOrigem");
    auto* transaction = new TIBTransaction(&form);
    transaction->SetName("IbTrans");
    // The values come in as JSON, in the way a stored form definition gives them. The link is
    // resolved after the plain properties, and Loaded closes the sequence.
    connection->ReadProperty("DatabaseName", QJsonValue("localhost:/data/origem.fdb"));
    connection->ReadProperty("Params", QJsonArray{"user_name=sysdba", "password="});
    connection->ReadProperty("LoginPrompt", false);
    connection->ReadProperty("SQLDialect", 3);
    connection->ReadProperty("IdleTimer", 0);
    connection->ReadProperty("TraceFlags", QJsonArray{});
    connection->ReadProperty("AllowStreamedConnected", false);
    connection->ResolveLink("DefaultTransaction", transaction);
    connection->Loaded();

    EXPECT_EQ(connection->DatabaseName(), "localhost:/data/origem.fdb");
    EXPECT_EQ(connection->Params(), (std::vector<std::string>{"user_name=sysdba", "password="}));
    EXPECT_FALSE(connection->LoginPrompt());
    EXPECT_EQ(connection->SQLDialect(), 3);
    EXPECT_FALSE(connection->AllowStreamedConnected());
    EXPECT_EQ(connection->DefaultTransaction(), transaction);
    EXPECT_FALSE(connection->Connected());  // reading the definition connects nothing

    struct Bad {
        const char* property;
        QJsonValue value;
    };
    // A number given as text, a dialect out of range, a number for a boolean and a text for a list
    // are all refused, and so is a stored Connected of true.
    for (const Bad& bad : {Bad{"SQLDialect", QJsonValue("3")}, Bad{"SQLDialect", 4}, Bad{"LoginPrompt", 0},
                           Bad{"Params", QJsonValue("user_name=sysdba")}, Bad{"Connected", true}}) {
        try {
            connection->ReadProperty(bad.property, bad.value);
            ADD_FAILURE() << bad.property << " took a wrong value";
        } catch (const Exception& error) {
            // rfind with position 0 matches only at the start, so the component and property have
            // to be named while the reason after them stays free.
            EXPECT_EQ(error.Message().rfind(std::string("Error reading IbOrigem.") + bad.property + ": ", 0), 0u)
                << error.Message();
        }
    }
    // The link takes a transaction only; another kind of component is refused.
    EXPECT_THROW(connection->ResolveLink("DefaultTransaction", connection), Exception);

    // A transaction that goes takes its link with it.
    form.FreeComponent(transaction);
    // Without this the connection would keep a pointer to a freed object.
    EXPECT_EQ(connection->DefaultTransaction(), nullptr);
    EXPECT_TRUE(connection->Transactions().empty());
}
