#pragma once
// Failures of the fixtures' own client calls: each one names the call that failed and
// carries the client library's own lines.

#include <ibase.h>

#include <string>

// Throws std::runtime_error with what failed and the library's message lines when the
// status vector holds an error.
void CheckStatus(const ISC_STATUS* status, const std::string& what);

// The parameter block that logs in with the test server's user name and password.
std::string LoginParameterBlock();
// The server set-up's log-in that may manage users (TRANSFERE_TEST_ADMIN_USER, with the
// test password); throws std::runtime_error when it is not set.
std::string AdministratorUser();
// The block that logs in as that user with the role that lets it manage users, its texts
// in UTF-8.
std::string AdministratorParameterBlock();
