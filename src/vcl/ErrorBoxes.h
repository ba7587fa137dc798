#pragma once
// The two boxes that show errors to the operator.

#include <QString>

#include <string>

// The default error handling's box: critical icon, OK only, the given caption. Before it
// comes up, the tool's windows paint what they show now. They take no input while it
// shows and keep their look; after OK the window that was active is made active again.
void ShowErrorBox(const std::string& text, const QString& caption);

// The box for an error that leaves the main block: captioned "Application Error",
// critical icon, OK only, over no window. The text also goes to standard error.
void ShowStartupErrorBox(const std::string& text);
