#pragma once
// The tool's log-in settings for the test server, written where the tool reads them.

#include <QString>

// Writes Transfere/Transfere.ini under that configuration folder (what XDG_CONFIG_HOME
// names for the tool), owner-only before the password goes in: the tool refuses a file
// that others can read. Throws std::runtime_error when it cannot.
void WriteLoginSettings(const QString& configHome);
