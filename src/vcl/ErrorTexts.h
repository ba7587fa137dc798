#pragma once
// The texts of the two error boxes, as bytes in the system's encoding.

#include <cstdint>
#include <string>
#include <string_view>

// The error box's text: the message with a full stop appended when it is not empty and
// its last character sorts after "." by its first byte.
std::string ErrorBoxText(const std::string& message);

// The start-up error box's text: a line naming the error kind, the module and the code
// address, then the message, which gets a full stop unless it is empty or already ends in
// one; at most 1023 bytes.
std::string StartupErrorText(std::string_view className, std::string_view moduleFileName,
                             std::uintptr_t offset, const std::string& message);
