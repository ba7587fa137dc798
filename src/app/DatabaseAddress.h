#pragma once
// Where a connection points: the server name, ":" and the database file's path as the
// server sees it.

#include <QString>

#include <string>

// Both texts go in as the operator left them, blanks included. A file box text wrapped in
// double quotes (as the box writes a browsed path that holds a blank) loses those two
// quotes: the server would otherwise look for a file whose name holds them.
std::string DatabaseAddress(const QString& serverName, const QString& fileBoxText);
