/*
 * Checks how failures reported by a real server turn into exceptions: their message text, SQL
 * code, server code and class. The tests provoke a failure, often through OpenQuery with a bad
 * statement or log-in, and ServerErrorOf hands the caught error back for comparison. The expected
 * texts are either put together line by line with Joined or spelled out with their line breaks.
 */
#include "IBStatus.h"

#include "IBErrors.h"
#include "IBTestConnection.h"
#include "MinimalQuery.h"
#include "TempDatabase.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    // A line that already ends in a line feed gets no further break: "a\n" and "b" give "a\nb",
    // while "a" and "b" give "a\r\nb".
    for (const std::string& line : lines)
        text += (text.empty() || text.back() == '\n' ? "" : "\r\n") + line;
    return text;
}

// Runs the action, which must fail with a server error, and gives that error.
template <typename Kind> Kind ServerErrorOf(const std::function<void()>& action)
{
    // An error of another kind is not caught here and passes on to the caller.
    try {
        action();
    } catch (const Kind& error) {
        return error;
    }
    throw std::runtime_error("the action did not fail with the expected kind");
}

// The form, connection, transaction and query live only for this one call. With empty params the
// log-in that NewConnection filled in stays.
void OpenQuery(const TempDatabase& database, const std::string& sql, const std::vector<std::string>& params = {})
{
    TComponent form(nullptr);
    TIBDatabase* connection = NewConnection(&form, "IbOrigem", database);
    if (!params.empty())
        connection->Params() = params;
    TIBTransaction* transaction = NewTransaction(&form, "IbTrans", connection);
    MinimalQuery query(&form, connection, transaction, sql);
    query.Open();
}

// The setting outlives a single test, so a test that changes it must put it back even when an
// exception ends it; otherwise later tests would meet other message texts.
struct ErrorTextSettingGuard {
    IBErrorMessages saved = GetIBErrorMessages();
    ~ErrorTextSettingGuard() { SetIBErrorMessages(saved); }
};
}  // namespace

class ServerError : public ::testing::Test {
protected:
    TempDatabase database{"errors"};
};

TEST_F(ServerError, AFailedAttachToAMissingFileGivesTheClientLibrarysLines)
{
    std::string path = TestServer::Get().Path(UniqueName("missing") + ".fdb");
    TComponent form(nullptr);
    // Built by hand, as NewConnection takes a TempDatabase and here the file must not exist. The
    // address is host and path, but the expected message names the path alone.
    auto* connection = new TIBDatabase(&form);
    connection->Params() = TestLoginParams();
    connection->SetDatabaseName(TestServer::Get().host + ":" + path);
    auto error = ServerErrorOf<EIBInterBaseError>([&] { connection->Open(); });
    EXPECT_EQ(error.Message(), Joined({"I/O error during \"open\" operation for file \"" + path + "\"",
                                       "Error while trying to open file", "No such file or directory"}));
    EXPECT_EQ(error.SQLCode(), -902);
    EXPECT_EQ(error.IBErrorCode(), isc_io_error);
    EXPECT_FALSE(connection->Connected());
}

TEST_F(ServerError, AFailedPrepareOnAMissingTableGivesEveryLineInOrder)
{
    // Column 15 is where the table's name starts: "select * from " takes up the 14 characters
    // before it.
    auto error = ServerErrorOf<EIBInterBaseError>([&] { OpenQuery(database, "select * from no_such_table"); });
    EXPECT_EQ(error.Message(), Joined({"Dynamic SQL Error", "SQL error code = -204", "Table unknown",
                                       "NO_SUCH_TABLE", "At line 1, column 15"}));
    EXPECT_EQ(error.SQLCode(), -204);
    EXPECT_EQ(error.IBErrorCode(), isc_dsql_error);
}

TEST_F(ServerError, OneFinalFullStopIsRemoved)
{
    std::vector<std::string> wrongPassword = {"user_name=" + TestServer::Get().user, "password=not-the-password"};
    auto error = ServerErrorOf<EIBInterBaseError>(
        [&] { OpenQuery(database, "select 1 from rdb$database", wrongPassword); });
    EXPECT_EQ(error.Message(), "Your user name and password are not defined. Ask your database administrator to "
                               "set up a Firebird login");
    EXPECT_EQ(error.IBErrorCode(), isc_login);
}

TEST_F(ServerError, ALineEndingInALineFeedIsFollowedDirectlyByTheNext)
{
    // The raised text ends in a line feed, so "At procedure" follows without a further break.
    // Column 43 is where the exception statement starts, after the 42 characters of "create
    // procedure raise_two_lines as begin ".
    database.ExecAll({"create exception e_two_lines 'placeholder'",
                      "create procedure raise_two_lines as begin "
                      "exception e_two_lines 'first part' || ascii_char(10) || 'second part.' || ascii_char(10); end"});
    TComponent form(nullptr);
    TIBDatabase* connection = NewConnection(&form, "IbDestino", database);
    TIBTransaction* transaction = NewTransaction(&form, "ibTransD", connection);
    MinimalQuery query(&form, connection, transaction, "execute procedure raise_two_lines");
    auto error = ServerErrorOf<EIBInterBaseError>([&] { query.ExecSQL(); });
    // The full stop inside the text is not the final one and stays.
    EXPECT_EQ(error.Message(), "exception 1\r\nE_TWO_LINES\r\nfirst part\nsecond part.\n"
                               "At procedure 'RAISE_TWO_LINES' line: 1, col: 43");
}

// The first flag adds the SQLCODE line and the second keeps the server's own lines, so {true,
// false} leaves the code line alone.
TEST_F(ServerError, TheSQLCodeLineComesFirstOnlyWhenTheSettingAsksForIt)
{
    ErrorTextSettingGuard guard;
    SetIBErrorMessages({true, true});
    auto both = ServerErrorOf<EIBInterBaseError>([&] { OpenQuery(database, "select * from no_such_table"); });
    EXPECT_EQ(both.Message(), "SQLCODE: -204\r\nDynamic SQL Error\r\nSQL error code = -204\r\nTable unknown\r\n"
                              "NO_SUCH_TABLE\r\nAt line 1, column 15");
    SetIBErrorMessages({true, false});
    auto codeOnly = ServerErrorOf<EIBInterBaseError>([&] { OpenQuery(database, "select * from no_such_table"); });
    EXPECT_EQ(codeOnly.Message(), "SQLCODE: -204");
}

TEST_F(ServerError, APermissionErrorIsTheRoleKindBesideTheOther)
{
    database.ExecAll({"create table secret (n integer)"});
    auto error = ServerErrorOf<EIBInterBaseRoleError>(
        [&] { OpenQuery(database, "select * from secret", TestLoginParams(OtherTestUser())); });
    EXPECT_EQ(error.SQLCode(), -551);
    EXPECT_EQ(error.Message(), "no permission for SELECT access to TABLE SECRET");
    EXPECT_STREQ(error.ClassName(), "EIBInterBaseRoleError");
    // A handler for EIBInterBaseError does not catch this error, so code that wants to handle
    // permission errors as well must catch EIBError or name the role kind too.
    const EIBError& base = error;
    EXPECT_EQ(dynamic_cast<const EIBInterBaseError*>(&base), nullptr);
}
