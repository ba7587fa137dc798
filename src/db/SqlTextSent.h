#pragma once
// The text that goes to the server for preparation: every parameter marker, a colon
// outside single- or double-quoted text followed directly by a name of letters, digits, "_"
// and "$", becomes a single "?". Everything else is sent unchanged.

#include <string>
#include <string_view>

std::string TextSentToServer(std::string_view text);
