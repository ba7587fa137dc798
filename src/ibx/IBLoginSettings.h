#pragma once
// The tool's log-in settings: a file of "name=value" lines, user_name (default "sysdba")
// and password (no default). The tool only reads it. Each value is taken byte for byte
// from after the line's first "=" to its end (a final carriage return dropped): blanks,
// quotes, ";", "#" and backslashes are the value's own. Empty lines, lines of blanks and
// lines whose first character is "#" or ";" are skipped.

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

// Reads the file; a missing file gives the defaults. Raises EIBClientError for a file that
// cannot be read, for a line without "=" or with a name other than the two, naming the
// line by its number and never showing its text, and for a file that holds a password and
// can be read by anyone but its owner, naming the file and how to fix it.
IBLoginSettings ReadLoginSettings(const QString& path);

// The connection's two Params lines: "user_name=" and "password=" with the values.
std::vector<std::string> LoginParams(const IBLoginSettings& settings);
