#pragma once
// Failures of the reference loops' client calls: each one names the call that failed and
// carries the client library's own lines.

#include <ibase.h>

#include <string>

// Throws std::runtime_error with what failed and the library's message lines when the
// status vector holds an error.
void CheckStatus(const ISC_STATUS* status, const std::string& what);
