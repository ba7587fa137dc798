#pragma once
// The database parameter block sent at connect, built from the connection's Params lines.

#include <string>
#include <vector>

// Version byte 1, then one item per line in line order: "user_name=" gives item 28 and
// "password=" item 29, each with one length byte and the value's bytes. A value is
// everything after the line's first "=", unchanged; names ignore letter case. Nothing
// else is added. A value longer than 255 bytes raises EIBClientError naming the setting
// (never the value); a line of another name raises EIBClientError.
std::string DatabaseParameterBlock(const std::vector<std::string>& params);
