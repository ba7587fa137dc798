#pragma once
// The tool's log-in settings: an INI file read with QSettings, keys outside any group:
// user_name (default "sysdba") and password (no default). The tool only reads it. A value
// keeps its surrounding blanks only when written in double quotes (the INI format trims).

#include <QString>

#include <string>
#include <vector>

struct IBLoginSettings {
    std::string userName;
    std::string password;
};

// Transfere/Transfere.ini in the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config).
QString DefaultLoginSettingsPath();

// Reads the file; a missing file gives the defaults. A file that holds a password and can
// be read by anyone but its owner is refused with EIBClientError, naming the file and how
// to fix it. Values become bytes in the locale's encoding.
IBLoginSettings ReadLoginSettings(const QString& path);

// The connection's two Params lines: "user_name=" and "password=" with the values.
std::vector<std::string> LoginParams(const IBLoginSettings& settings);
