#pragma once
// The local Firebird server the tests run against, as scripts/firebird.sh set it up.
// A test that needs the server fails (never skips) when these settings are missing.

#include <string>

struct TestServer {
    std::string host;      // TRANSFERE_TEST_HOST
    std::string user;      // TRANSFERE_TEST_USER
    std::string password;  // TRANSFERE_TEST_PASSWORD
    std::string dbDir;     // TRANSFERE_TEST_DBDIR: a folder the server can write

    // Reads the settings from the environment; throws std::runtime_error when one is missing.
    static const TestServer& Get();
    // "host:path" of a database file in the test folder.
    std::string Address(const std::string& fileName) const;
    std::string Path(const std::string& fileName) const;
};

// A name that no other test of any process uses at the same time, nor one that an
// earlier process left behind.
std::string UniqueName(const std::string& prefix);
