/*
 * Parses a text as a signed 32-bit number in one pass from left to right: blanks, sign, base
 * prefix, digits. TryTextToInteger reports failure as an empty result, and TextToInteger turns
 * that into the error.
 */
#include "IntegerText.h"

#include "DataSetErrors.h"

#include <limits>

namespace {

int DigitValue(char c, int base) noexcept
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // The base decides which digits count: 'b' is 11, valid in base 16 but -1 in base 10. Other
    // characters keep the initial -1.
    return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> TryTextToInteger(std::string_view text) noexcept
{
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';

    int base = 10;
    // The prefix is looked for after the sign, so "-$10" reads as -16.
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        pos += 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        pos += 2;
    }
    // No digits are left: the text was empty, blank, or just a sign or a prefix such as "$".
    if (pos == text.size())
        return std::nullopt;

    // Accumulated as a magnitude that may reach one past the largest positive value.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = DigitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Testing after every digit keeps the 64-bit accumulator from overflowing, however long
        // the text. It also rejects "$FFFFFFFF", which is not read as -1.
        if (magnitude > kLimit)
            return std::nullopt;
    }
    // 2147483648 is valid only with a minus sign, as the smallest 32-bit value.
    if (!negative && magnitude == kLimit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t TextToInteger(const std::string& text)
{
    if (const auto value = TryTextToInteger(text))
        return *value;
    RaiseNotAnInteger(text);
}
