#pragma once
// The tool's log-in settings for the test server, in a configuration folder of their own
// that the environment points at while the guard lives.

#include <QTemporaryDir>

class LoginSettingsFile {
public:
    // Writes Transfere/Transfere.ini (owner-only) and points XDG_CONFIG_HOME at its folder.
    LoginSettingsFile();

private:
    QTemporaryDir folder_;
};
