/*
 * Creates a user on the test server and drops it when the guard goes. The test user first grants
 * the administrator its role in the database, then creation and drop both go through
 * RunAsAdministrator(), with a new attachment and a committed transaction each time. The
 * destructor attaches to that database again, so the database must outlive the guard.
 */
#include "TestLogin.h"

#include "ClientHandles.h"
#include "ClientStatus.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <exception>

#include <unistd.h>

namespace {
// Unique on the server, which every test process shares.
std::string NextUserName()
{
    static std::atomic<int> counter{0};
    return "TRANSFERE_L" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

std::string Quoted(const std::string& text)
{
    // A quote inside the text is doubled, as SQL wants it: o'k becomes 'o''k'.
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}
}  // namespace

TestLogin::TestLogin(TempDatabase& database, const std::string& password)
    : address_(database.Address()), userName_(NextUserName())
{
    database.Exec("grant rdb$admin to " + AdministratorUser());
    RunAsAdministrator("create user " + userName_ + " password " + Quoted(password) + " using plugin Srp");
}

TestLogin::~TestLogin()
{
    try {
        RunAsAdministrator("drop user " + userName_ + " using plugin Srp");
    } catch (const std::exception& error) {
        // Throwing from a destructor would end the process, so the failure is reported to the
        // running test.
        ADD_FAILURE() << "the test log-in " << userName_ << " was not dropped: " << error.what();
    }
}

void TestLogin::RunAsAdministrator(const std::string& sql)
{
    client::Attachment administrator(address_, AdministratorParameterBlock(), "attach as the administrator log-in");
    client::Transaction transaction(administrator);
    // The label ends before " password"; a drop statement has no such part and is kept whole.
    administrator.ExecuteImmediate(transaction, sql, 3, sql.substr(0, sql.find(" password")));  // never the password
    transaction.Commit();
}
