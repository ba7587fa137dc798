/*
 * Turns failed client calls into C++ exceptions. A call writes into the thread's own status
 * vector, Check looks at its result, and ServerError copies the codes and the text into an
 * exception object that no longer depends on the vector. The choice of text parts is shared by all
 * threads and guarded by a mutex.
 */
#include "IBStatus.h"

#include "IBClientLibrary.h"
#include "IBErrors.h"

#include <mutex>
#include <vector>

namespace {
std::mutex errorMessagesLock;
IBErrorMessages errorMessages;

constexpr unsigned kMessageLineBuffer = 20480;
constexpr long kRoleErrorSQLCode = -551;
}  // namespace

ISC_STATUS* StatusVector() noexcept
{
    // One vector per thread keeps failures on different threads apart. Within a thread the next
    // client call reuses it, so an error must be read before that call.
    thread_local ISC_STATUS_ARRAY status{};
    return status;
}

IBErrorMessages GetIBErrorMessages()
{
    std::lock_guard<std::mutex> guard(errorMessagesLock);
    return errorMessages;
}

void SetIBErrorMessages(IBErrorMessages messages)
{
    std::lock_guard<std::mutex> guard(errorMessagesLock);
    errorMessages = messages;
}

std::string ServerErrorText(const ISC_STATUS* status)
{
    const IBClientFunctions& client = IBClient();
    IBErrorMessages parts = GetIBErrorMessages();
    std::string text;
    if (parts.sqlCodeLine)
        text = "SQLCODE: " + std::to_string(client.isc_sqlcode(status));
    if (parts.messageLines) {
        std::vector<char> line(kMessageLineBuffer);
        const ISC_STATUS* next = status;
        // fb_interpret moves next on to the following message and returns 0 when none is left;
        // status itself keeps pointing at the start.
        while (client.fb_interpret(line.data(), kMessageLineBuffer, &next) > 0) {
            if (!text.empty() && text.back() != '\n')
                text += "\r\n";
            text += line.data();
        }
    }
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::exception_ptr ServerError(const ISC_STATUS* status)
{
    long sqlCode = IBClient().isc_sqlcode(status);
    // The second element of a status vector holds the primary error code.
    long mainCode = status[1];
    std::string text = ServerErrorText(status);
    if (sqlCode == kRoleErrorSQLCode)
        return std::make_exception_ptr(EIBInterBaseRoleError(std::move(text), sqlCode, mainCode));
    return std::make_exception_ptr(EIBInterBaseError(std::move(text), sqlCode, mainCode));
}

void RaiseServerError(const ISC_STATUS* status) { std::rethrow_exception(ServerError(status)); }

ISC_STATUS Check(ISC_STATUS result)
{
    if (result != 0)
        RaiseServerError(StatusVector());
    return result;
}
