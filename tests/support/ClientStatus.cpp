#include "ClientStatus.h"

#include "TestServer.h"

#include <stdexcept>

void CheckStatus(const ISC_STATUS* status, const std::string& what)
{
    if (status[0] != 1 || status[1] == 0)
        return;
    std::string text = what + ":";
    const ISC_STATUS* vector = status;
    char line[1024];
    while (fb_interpret(line, sizeof line, &vector) > 0)
        text += std::string(" ") + line;
    throw std::runtime_error(text);
}

std::string LoginParameterBlock()
{
    const TestServer& server = TestServer::Get();
    std::string block(1, static_cast<char>(isc_dpb_version1));
    auto add = [&](char item, const std::string& value) {
        block += item;
        block += static_cast<char>(value.size());
        block += value;
    };
    add(isc_dpb_user_name, server.user);
    add(isc_dpb_password, server.password);
    return block;
}
