#pragma once
// A log-in of its own on the test server, with a password of the test's choosing: made by
// the server set-up's administrator log-in when the guard is made, dropped when it goes.
// The administrator works through an attachment to the given database (whose owner, the
// test user, lets it take its role there) in UTF-8, so a password's bytes are stored as
// they stand.

#include <string>

class TempDatabase;

class TestLogin {
public:
    // Throws std::runtime_error when the log-in cannot be made.
    TestLogin(TempDatabase& database, const std::string& password);
    ~TestLogin();
    TestLogin(const TestLogin&) = delete;
    TestLogin& operator=(const TestLogin&) = delete;

    const std::string& UserName() const { return userName_; }

private:
    void RunAsAdministrator(const std::string& sql);

    std::string address_;
    std::string userName_;
};
