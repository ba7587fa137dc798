/*
 * Turns the client library's status arrays into exceptions and builds the parameter blocks for
 * attaching, either as the test server's user or as an administrator named by the environment.
 * Both log-ins use the test server's password.
 */
#include "ClientStatus.h"

#include "TestServer.h"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <utility>

void CheckStatus(const ISC_STATUS* status, const std::string& what)
{
    // An error has 1 in the first element and a code other than zero in the second. A status with
    // only warnings has zero there and passes as success.
    if (status[0] != 1 || status[1] == 0)
        return;
    std::string text = what + ":";
    const ISC_STATUS* vector = status;
    char line[1024];
    // Each call writes one message and moves the pointer on to the next, until it returns 0.
    while (fb_interpret(line, sizeof line, &vector) > 0)
        text += std::string(" ") + line;
    throw std::runtime_error(text);
}

namespace {
std::string ParameterBlock(std::initializer_list<std::pair<char, std::string>> items)
{
    std::string block(1, static_cast<char>(isc_dpb_version1));
    for (const auto& [item, value] : items) {
        block += item;
        // The length takes one byte, so a value can have at most 255. The value ABC becomes the
        // item byte, 3, A, B, C.
        block += static_cast<char>(value.size());
        block += value;
    }
    return block;
}
}  // namespace

std::string LoginParameterBlock()
{
    const TestServer& server = TestServer::Get();
    return ParameterBlock({{isc_dpb_user_name, server.user}, {isc_dpb_password, server.password}});
}

std::string AdministratorUser()
{
    const char* admin = std::getenv("TRANSFERE_TEST_ADMIN_USER");
    // An empty variable counts as unset.
    if (!admin || !*admin)
        throw std::runtime_error("TRANSFERE_TEST_ADMIN_USER is not set: run scripts/firebird.sh, then source "
                                 ".local/firebird.env");
    return admin;
}

std::string AdministratorParameterBlock()
{
    return ParameterBlock({{isc_dpb_user_name, AdministratorUser()},
                           {isc_dpb_password, TestServer::Get().password},
                           {isc_dpb_sql_role_name, "RDB$ADMIN"},
                           {isc_dpb_lc_ctype, "UTF8"}});
}
