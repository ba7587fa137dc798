/*
 * Builds the list of field names from left to right, comparing each server name with the names
 * already given out. On a clash, numbers are tried upwards from 1, always on the original server
 * name, so suffixes do not pile up.
 */
#include "IBColumnNames.h"

#include "NameMatch.h"

#include <algorithm>

namespace {

constexpr size_t kLongestName = 31;

bool Taken(const std::vector<std::string>& earlier, const std::string& name)
{
    return std::any_of(earlier.begin(), earlier.end(), [&](const std::string& other) { return SameName(other, name); });
}

std::string Numbered(const std::string& name, int number)
{
    const std::string digits = std::to_string(number);
    std::string base = name;
    // A 31-character name with number 1 is cut to 30 characters, with number 10 to 29.
    if (base.size() + digits.size() > kLongestName)
        base.resize(kLongestName - digits.size());
    return base + digits;
}

}  // namespace

std::vector<std::string> UniqueColumnNames(const std::vector<std::string>& serverNames)
{
    std::vector<std::string> names;
    names.reserve(serverNames.size());
    for (const std::string& serverName : serverNames) {
        std::string name = serverName;
        // The columns A, A, A1 become A, A1, A11: the second takes A1, so the third clashes and
        // gets its own number.
        for (int number = 1; Taken(names, name); ++number)
            name = Numbered(serverName, number);
        names.push_back(std::move(name));
    }
    return names;
}
