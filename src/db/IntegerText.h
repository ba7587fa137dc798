#pragma once
// Reading a text as a 32-bit whole number: optional leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X"; nothing may
// follow the digits. Any other text, and a number outside the signed 32-bit range, fails
// with EConvertError "'<text>' is not a valid integer value".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::optional<std::int32_t> TryTextToInteger(std::string_view text) noexcept;
std::int32_t TextToInteger(const std::string& text);
