/*
 * Joins the client library's message lines into one exception text, prefixed with the name of the
 * failed call.
 */
#include "ClientStatus.h"

#include <stdexcept>

void CheckStatus(const ISC_STATUS* status, const std::string& what)
{
    if (status[0] != 1 || status[1] == 0)
        return;
    std::string text = what + ":";
    const ISC_STATUS* vector = status;
    char line[1024];
    // Each call moves vector on to the next message and returns 0 after the last.
    while (fb_interpret(line, sizeof line, &vector) > 0)
        text += std::string(" ") + line;
    throw std::runtime_error(text);
}
