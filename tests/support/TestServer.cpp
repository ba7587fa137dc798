/*
 * Reads the server's settings from the environment and builds database paths, addresses and unique
 * names. Get() reads them once and then hands out the same object.
 */
#include "TestServer.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include <unistd.h>

namespace {
std::string Require(const char* name)
{
    const char* value = std::getenv(name);
    // An empty variable counts as missing.
    if (!value || !*value)
        throw std::runtime_error(std::string(name) +
                                 " is not set: run the tests through scripts/test.sh, or source "
                                 ".local/firebird.env after scripts/firebird.sh");
    return value;
}
}  // namespace

const TestServer& TestServer::Get()
{
    // The braces are evaluated in order, so the first missing setting is the one named. When one
    // throws, the object stays unmade and the next call tries again.
    static const TestServer server{Require("TRANSFERE_TEST_HOST"), Require("TRANSFERE_TEST_USER"),
                                   Require("TRANSFERE_TEST_PASSWORD"), Require("TRANSFERE_TEST_DBDIR")};
    return server;
}

std::string TestServer::Path(const std::string& fileName) const { return dbDir + "/" + fileName; }

std::string TestServer::Address(const std::string& fileName) const { return host + ":" + Path(fileName); }

std::string UniqueName(const std::string& prefix)
{
    // The process id alone may be that of an earlier process whose files are still there
    // (one that was killed before it dropped them).
    static const std::string process =
        std::to_string(::getpid()) + "-" + std::to_string(std::random_device()() % 100000);
    // The process part is fixed at the first call and the counter tells the names apart, as in
    // "test-4711-52034-0" and "test-4711-52034-1". Being atomic, it also serves several threads.
    static std::atomic<int> counter{0};
    return prefix + "-" + process + "-" + std::to_string(counter++);
}
