#pragma once
// The status vector that every client call fills, and the server error that a failed call
// raises, worded from the client library's message lines.

#include <ibase.h>

#include <exception>
#include <string>

// This thread's status vector; pass it to every client call.
ISC_STATUS* StatusVector() noexcept;

// Which parts a server error text holds. One process-wide setting, read under a lock at
// every server error; the tool keeps the default all its life.
struct IBErrorMessages {
    bool sqlCodeLine = false;   // a first line "SQLCODE: " and the SQL error code
    bool messageLines = true;   // the client library's message lines
};
IBErrorMessages GetIBErrorMessages();
void SetIBErrorMessages(IBErrorMessages messages);

// The text of a failure: the client library's message lines joined by CR LF (none added
// after a line that already ends with a line feed), one final full stop removed.
std::string ServerErrorText(const ISC_STATUS* status);

// The server error for a failed call, ready to be thrown: EIBInterBaseRoleError for SQL
// error code -551, otherwise EIBInterBaseError. The text is copied out of the vector.
std::exception_ptr ServerError(const ISC_STATUS* status);
[[noreturn]] void RaiseServerError(const ISC_STATUS* status);

// Raises the server error of this thread's status vector when a call reported a failure
// (a non-zero result); gives the result back otherwise.
ISC_STATUS Check(ISC_STATUS result);
