#include "TestLogin.h"

#include "ClientStatus.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>
#include <ibase.h>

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
        ADD_FAILURE() << "the test log-in " << userName_ << " was not dropped: " << error.what();
    }
}

void TestLogin::RunAsAdministrator(const std::string& sql)
{
    const std::string dpb = AdministratorParameterBlock();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_attach_database(status, 0, address_.c_str(), &db, static_cast<short>(dpb.size()), dpb.data());
    CheckStatus(status, "attach as the administrator log-in");
    isc_tr_handle tr = 0;
    std::exception_ptr failure;
    try {
        isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
        CheckStatus(status, "start transaction");
        isc_dsql_execute_immediate(status, &db, &tr, 0, sql.c_str(), 3, nullptr);
        CheckStatus(status, sql.substr(0, sql.find(" password")));  // never the password
        isc_commit_transaction(status, &tr);
        CheckStatus(status, "commit");
    } catch (...) {
        failure = std::current_exception();
        ISC_STATUS_ARRAY ignored{};
        if (tr)
            isc_rollback_transaction(ignored, &tr);
    }
    ISC_STATUS_ARRAY ignored{};
    isc_detach_database(ignored, &db);
    if (failure)
        std::rethrow_exception(failure);
}
