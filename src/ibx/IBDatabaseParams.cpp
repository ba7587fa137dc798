/*
 * Turns "name=value" lines into the byte string that the attach call expects, a version byte
 * followed by one tagged, length-prefixed item per line. A line that cannot be encoded raises, so
 * no partial block is returned.
 */
#include "IBDatabaseParams.h"

#include "IBClientErrors.h"

#include <ibase.h>

#include <algorithm>
#include <cctype>

namespace {
constexpr size_t kLongestValue = 255;  // the item's length is one byte

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

std::string DatabaseParameterBlock(const std::vector<std::string>& params)
{
    std::string block(1, static_cast<char>(isc_dpb_version1));
    for (const std::string& line : params) {
        // Only the first "=" separates, so "password=a=b" gives the value "a=b". A line without
        // "=" is taken whole as the name, with an empty value.
        size_t equals = line.find('=');
        std::string name = line.substr(0, equals);
        std::string value = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        std::string key = Lower(name);
        char item;
        if (key == "user_name")
            item = static_cast<char>(isc_dpb_user_name);
        else if (key == "password")
            item = static_cast<char>(isc_dpb_password);
        else
            IBClientError(IBClientErrorCode::UnknownConnectionParameter, {name});
        // A longer value would not fit the length byte, and the server would misread everything
        // after it. The error names only the key, which keeps a password out of the message.
        if (value.size() > kLongestValue)
            IBClientError(IBClientErrorCode::LoginSettingTooLong, {key});
        // The line "user_name=ab" adds four bytes: 28, 2, "a" and "b".
        block += item;
        block += static_cast<char>(value.size());
        block += value;
    }
    return block;
}
