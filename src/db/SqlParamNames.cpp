/*
 * Collects the marker names in one pass, in the order they occur and with repeats kept: "a = :x or
 * b = :x" gives x twice. One flag serves all three quote characters.
 */
#include "SqlParamNames.h"

namespace {

bool IsQuote(char c) noexcept
{
    return c == '\'' || c == '"' || c == '`';
}

bool EndsName(char c) noexcept
{
    return c == ' ' || c == ',' || c == ';' || c == ')' || c == '\r' || c == '\n';
}

}  // namespace

std::vector<std::string> ParamNamesInText(std::string_view text)
{
    std::vector<std::string> names;
    bool literal = false;
    size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (IsQuote(c)) {
            literal = !literal;
            ++pos;
        } else if (c == ':' && !literal) {
            // Both colons are skipped together, so the second cannot start a marker.
            if (pos + 1 < text.size() && text[pos + 1] == ':') {
                pos += 2;
                continue;
            }
            const size_t start = ++pos;
            // The ending character is left for the outer loop.
            while (pos < text.size() && !EndsName(text[pos]))
                ++pos;
            names.emplace_back(text.substr(start, pos - start));
        } else {
            ++pos;
        }
    }
    return names;
}
