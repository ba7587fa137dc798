#include "ErrorTexts.h"

#include <cstdio>

std::string ErrorBoxText(const std::string& message)
{
    if (message.empty())
        return message;
    // In a multi-byte encoding the last character's first byte and its last byte both lie
    // above 127, so the last byte decides alike for every encoding the system may use.
    const auto last = static_cast<unsigned char>(message.back());
    return last > static_cast<unsigned char>('.') ? message + "." : message;
}

std::string StartupErrorText(std::string_view className, std::string_view moduleFileName,
                             std::uintptr_t offset, const std::string& message)
{
    char address[2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(address, sizeof address, "%08llX", static_cast<unsigned long long>(offset));
    const char* ending = !message.empty() && message.back() != '.' ? "." : "";

    std::string text = "Exception ";
    text.append(className).append(" in module ").append(moduleFileName);
    text.append(" at ").append(address).append(".\r\n");
    text.append(message).append(ending).append("\r\n");
    constexpr size_t kMaxLength = 1023;
    if (text.size() > kMaxLength)
        text.resize(kMaxLength);
    return text;
}
