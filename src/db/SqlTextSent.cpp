/*
 * Copies the text in one pass and puts "?" for each marker it meets outside a literal, so "a =
 * :ID, b" becomes "a = ?, b". A colon without a name character after it is copied.
 */
#include "SqlTextSent.h"

namespace {

bool IsNameChar(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

}  // namespace

std::string TextSentToServer(std::string_view text)
{
    std::string sent;
    sent.reserve(text.size());
    char openQuote = 0;  // the quote that opened the literal we are in, or none
    size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (openQuote) {
            // Only the same quote closes the literal, so the apostrophe in "it's" does not end it.
            if (c == openQuote)
                openQuote = 0;
        } else if (c == '\'' || c == '"') {
            openQuote = c;
        } else if (c == ':' && pos + 1 < text.size() && IsNameChar(text[pos + 1])) {
            sent += '?';
            ++pos;
            while (pos < text.size() && IsNameChar(text[pos]))
                ++pos;
            continue;
        }
        sent += c;
        ++pos;
    }
    return sent;
}
